/*
 * Gives the screens shared ways to make a hidden view, to run code when an object starts and to
 * pop elements in.
 */
#include "content/screens/wiring.h"

#include "engine/tween/pose_tweens.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kPopSeconds = 0.35f;

class StartBinding : public engine::Component {
public:
    std::function<void()> binding;

private:
    // The binding has to be set by now: calling an empty std::function throws.
    void OnStart() override { binding(); }
};

}  // namespace

View& AddView(SceneObject& parent, std::string name, const Place& place) {
    // The name is copied here and moved only on the next line, as both the group and the view need
    // it.
    auto& view = AddHiddenGroup(parent, name, place).Object().Add<View>();
    view.viewID = std::move(name);
    return view;
}

void WhenStarted(SceneObject& object, std::function<void()> binding) {
    object.Add<StartBinding>().binding = std::move(binding);
}

void PopIn(SceneObject& element, float delay) {
    // Set at once, not by the tween, so that the element stays unseen during the delay.
    element.SetLocalScale(engine::Vec3{0});
    engine::tween::Scale(element, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack).SetDelay(delay);
}

void PopInOnShow(View& view, SceneObject& element, float delay) {
    view.onShow.Connect(&element, [&element, delay] { PopIn(element, delay); });
}

}  // namespace content
