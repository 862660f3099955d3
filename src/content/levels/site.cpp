#include "content/levels/site.h"

#include "engine/tween/pose_tweens.h"
#include "engine/tween/tween_animation.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec3;

const Vec3 kCurtainSize{12, 8, 0.05f};

void AddSlide(SceneObject& object, Slide slide) {
    auto& animation = object.Add<engine::TweenAnimation>();
    animation.playOnStart = true;
    animation.makeTween = [slide](SceneObject& slider) {
        const Vec3 from = slider.LocalPosition();
        return engine::tween::MoveLocal(slider, {slide.toX, from.y, from.z}, slide.seconds)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(engine::kForever, engine::LoopType::Yoyo);
    };
}

}  // namespace

SceneObject& Site::Place(std::string name, const Entry& entry) const {
    SceneObject& object = root.AddChild(std::move(name), entry.position);
    if (entry.slide) AddSlide(object, *entry.slide);
    return object;
}

engine::BoxCollider& AddTrigger(SceneObject& object, Vec3 size) {
    auto& box = object.Add<engine::BoxCollider>(size, engine::kUp * size.y / 2.0f);
    box.SetTrigger(true);
    return box;
}

void AddCurtain(SceneObject& object) {
    AddTrigger(object, kCurtainSize);
}

}  // namespace content
