/*
 * Draws the title picture and the loading bar, and animates both from the game clock. `Moving`
 * gives an object one of three poses, each worked out afresh from the object's first position and
 * the time. `LoadingMark` fills the bar in two parts: a slow creep from the beginning, then a
 * steady run to the end once the event says that the ads have started. The full screen is the
 * shared art with the bar laid over it.
 */
#include "content/boot/title_screen.h"

#include <cmath>
#include <optional>

#include "content/theme/theme.h"
#include "core/events/events.h"
#include "engine/base/format.h"
#include "engine/scene/clock.h"

namespace content {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Sprite;

constexpr float kBarWidth = 640;
constexpr float kBarY = -290;
/// Nobody knows how long the services will take, so until the ads have started the bar only creeps toward
/// this.
constexpr float kCreepLimit = 0.6f;
constexpr float kCreepSeconds = 2.5f;
/// Just short of the hand-over that follows.
constexpr float kLastStretchSeconds = 3.8f;

/// Poses its object in every frame, from where it was placed and the time since the game began.
class Moving : public engine::Component {
public:
    using Pose = void (*)(SceneObject& object, engine::Vec3 home, float seconds);

    explicit Moving(Pose pose) : pose_(pose) {}

protected:
    // The home is read once, before the first pose. Reading it again later would add each offset
    // to the one before. The update that follows saves the object from a first frame without its
    // pose.
    void OnCreate() override {
        home_ = Object().LocalPosition();
        OnUpdate();
    }
    void OnUpdate() override { pose_(Object(), home_, static_cast<float>(engine::Clock::Get().Now())); }

private:
    Pose pose_;
    engine::Vec3 home_{0};
};

void Turn(SceneObject& object, engine::Vec3 /*home*/, float seconds) {
    object.SetLocalRotation(engine::FromEuler({0, 0, -8 * seconds}));
}

// The home height shifts the phase, so clouds at different heights do not swing together. Each
// strays 50 to either side.
void Drift(SceneObject& object, engine::Vec3 home, float seconds) {
    object.SetLocalPosition(home + engine::Vec3{50 * std::sin(0.35f * seconds + home.y), 0, 0});
}

// Here the phase comes from the home x, since the numbers on the track stand at different ones.
void Bob(SceneObject& object, engine::Vec3 home, float seconds) {
    object.SetLocalPosition(home + engine::Vec3{0, 10 * std::sin(2.2f * seconds + home.x), 0});
}

class LoadingMark : public engine::Component {
public:
    Ref<engine::Image> bar;
    Ref<engine::Label> runner;

protected:
    // The update uses `bar` and `runner`, so both must be set by the time this runs.
    void OnCreate() override {
        KestrumPlugin::EventManager::AddListener(this, &LoadingMark::OnAdsStarted);
        OnUpdate();
    }
    void OnUpdate() override {
        const auto now = static_cast<float>(engine::Clock::Get().Now());
        // Starts at 0 and flattens out below the limit: after 2.5 seconds it is 0.6 * (1 - 1/e),
        // about 0.38.
        const float crept = kCreepLimit * (1 - std::exp(-now / kCreepSeconds));
        const float rest = adsStartedAt_ ? std::min((now - *adsStartedAt_) / kLastStretchSeconds, 1.0f) : 0;
        // The last stretch starts from wherever the creep is, so the bar does not jump. With the
        // creep at 0.58 and 1.9 of the 3.8 seconds gone, it stands halfway from there to full, at
        // 0.79.
        bar->fillAmount = std::lerp(crept, 1.0f, rest);
        runner->text = engine::Format("{:.0f}", 100 * bar->fillAmount);
        const float hop = 16 * std::abs(std::sin(7 * now));
        // The bar is centred on x = 0, so a fill of 0 puts the number at -320, its left end, and a
        // full bar at 320.
        runner->Object().SetLocalPosition({kBarWidth * (bar->fillAmount - 0.5f), kBarY + 62 + hop, 0});
    }

private:
    void OnAdsStarted(const KestrumPlugin::AdManagerInitializedEvent& /*event*/) {
        adsStartedAt_ = static_cast<float>(engine::Clock::Get().Now());
    }

    std::optional<float> adsStartedAt_;
};

void AddSky(SceneObject& canvas) {
    AddBackdrop(canvas);
    AddImage(canvas, Center(0, 120, 1700, 1700), Sprite("ui/rays"), {1, 1, 1, 0.4f})
        .Object()
        .Add<Moving>(Turn);
    for (const Place& place :
         {Center(-380, 640, 360, 160), Center(370, 500, 280, 124), Center(-470, -470, 300, 133),
          Center(460, -580, 380, 169), Center(-1050, 150, 360, 160), Center(1100, 250, 320, 142)}) {
        AddImage(canvas, place, Sprite("title/cloud"), {1, 1, 1, 0.9f}).Object().Add<Moving>(Drift);
    }
}

void AddTrack(SceneObject& canvas) {
    SceneObject& track = AddImage(canvas, Bottom(0, 310, 1080, 620), Sprite("title/track")).Object();
    // The shadow goes in before its number, to lie beneath it, and has no `Moving`, so it stays on
    // the track while the number bobs.
    const auto addNumber = [&](const char* text, float x, float y, float size, engine::Color color) {
        AddImage(track, Center(x, y - size * 0.42f, size * 1.3f, size * 0.4f), Sprite("ui/glow"),
                 colors::kShade);
        AddHeading(track, Center(x, y, size * 2, size * 1.3f), text, size, color).Object().Add<Moving>(Bob);
    };
    // From far to near: each number is larger and lower than the one before.
    addNumber("5", -70, 170, 80, colors::kBlue);
    addNumber("9", 125, 105, 110, colors::kRed);
    addNumber("1", -190, 10, 140, colors::kBlue);
    addNumber("2", 40, -70, 210, colors::kGold);
}

}  // namespace

void AddTitleArt(SceneObject& parent) {
    AddSky(parent);
    AddTrack(parent);
    AddImage(parent, Center(0, 120, 840, 532), Sprite("logo")).Object().Add<Moving>(Bob);
}

void AddTitleScreen(SceneObject& scene) {
    SceneObject& canvas = AddCanvas(scene, "Title");
    AddTitleArt(canvas);

    auto& mark = canvas.Add<LoadingMark>();
    mark.bar = AddProgressBar(canvas, Center(0, kBarY, kBarWidth, 54));
    // This position does not last, because `LoadingMark` places the number in each update.
    mark.runner = AddHeading(canvas, Center(0, 0, 200, 90), "0", 72, colors::kGold);
    AddHeading(canvas, Center(0, kBarY - 68, 500, 60), "Loading...", 44);
}

}  // namespace content
