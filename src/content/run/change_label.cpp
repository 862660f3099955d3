#include "content/run/change_label.h"

#include <cmath>

#include "content/run/zoom.h"
#include "content/theme/theme.h"
#include "engine/scene/clock.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/player/number_behaviour.h"

namespace content {
namespace {

using engine::Vec3;

/// Beneath every screen.
constexpr int kCanvasOrder = -1;
constexpr float kTypeSize = 124;
/// The plate behind the text, which sets it apart from the numbers on the track that it rises over.
constexpr float kPlateHeight = 150;
constexpr float kPlatePadding = 40;
/// The width of a character of the type, as a share of its size, near enough to fit the plate.
constexpr float kCharacterWidth = 0.5f;
constexpr float kPlateAlpha = 0.9f;

/// In the runner's own units: clear of its digits and its power-ups' icons.
constexpr float kHeightOverRunner = 0.62f;
/// In canvas units.
constexpr float kRise = 110;
constexpr float kFurthestAside = 340;

constexpr float kSeconds = 0.9f;
constexpr float kPopSeconds = 0.18f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kFirstScale = 0.7f;

/// Where the camera shows the point, in canvas units from the middle.
Vec3 OnCanvas(const engine::Camera& camera, Vec3 point) {
    const Vec3 seen = SeenFrom(camera, point);
    const float focal =
        engine::Canvas::kReferenceSize.y / 2 / std::tan(engine::radians(camera.fieldOfView / 2));
    return Vec3{seen.x, seen.y, 0} * focal / std::max(seen.z, camera.nearDistance);
}

class RisingLabel : public engine::Component {
public:
    engine::Ref<NumberBehaviour> runner;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::CanvasGroup> group;
    /// A sibling beneath the text, which follows it.
    engine::Ref<engine::SceneObject> plate;

protected:
    void OnEnable() override {
        age_ = 0;
        plate->SetActive(true);
    }

    void OnDisable() override { plate->SetActive(false); }

    void OnLateUpdate() override {
        age_ += engine::Clock::Get().FrameTime();
        if (age_ >= kSeconds) return Object().SetActive(false);

        const Vec3 over =
            runner->Object().Position() + engine::kUp * kHeightOverRunner * runner->RestingScale();
        Vec3 place = OnCanvas(*camera, over);
        place.x = glm::clamp(place.x, -kFurthestAside, kFurthestAside);
        place.y += kRise * Eased(engine::Ease::OutQuad, age_ / kSeconds);
        Object().SetLocalPosition(place);

        const float pop = Eased(engine::Ease::OutBack, engine::Clamp01(age_ / kPopSeconds));
        Object().SetLocalScale(Vec3{engine::mix(kFirstScale, 1.0f, pop)});
        group->alpha = engine::Clamp01((kSeconds - age_) / kFadeSeconds);
        FitPlate();
    }

private:
    void FitPlate() {
        const auto& label = Object().Require<engine::Label>();
        const float width = label.text.size() * label.size * kCharacterWidth + 2 * kPlatePadding;
        plate->Require<engine::UiRect>().size = {width, kPlateHeight};
        plate->SetLocalPosition(Object().LocalPosition());
        plate->SetLocalScale(Object().LocalScale());
        plate->Require<engine::CanvasGroup>().alpha = group->alpha;
    }

    float age_ = 0;
};

}  // namespace

engine::Label& AddChangeLabel(engine::SceneObject& scene, NumberBehaviour& runner, engine::Camera& camera) {
    engine::SceneObject& canvas = AddCanvas(scene, "Runner Canvas", kCanvasOrder);
    engine::Color shade = colors::kInk;
    shade.a = kPlateAlpha;
    engine::Image& plate = AddPill(canvas, Center(0, 0, 0, kPlateHeight), shade);
    plate.Object().Add<engine::CanvasGroup>().blocksRaycasts = false;
    plate.Object().SetActive(false);
    engine::Label& label = AddHeading(canvas, Center(0, 0, 560, 170), "", kTypeSize);
    label.Object().SetActive(false);

    auto& rising = label.Object().Add<RisingLabel>();
    rising.runner = runner;
    rising.camera = camera;
    rising.group = label.Object().Add<engine::CanvasGroup>();
    rising.group->blocksRaycasts = false;
    rising.plate = plate.Object();
    return label;
}

}  // namespace content
