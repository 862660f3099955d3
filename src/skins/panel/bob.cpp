#include "skins/panel/bob.h"

#include "engine/tween/pose_tweens.h"

namespace {

constexpr float kRise = 10;
constexpr float kSeconds = 0.25f;

}  // namespace

void Bob::Bind(engine::SceneObject& element) {
    _labelRectTransform = element;
    _labelInitialPosition = element.LocalPosition();
}

void Bob::Start() {
    _isAnimationPlaying = true;
    engine::tween::MoveLocal(*_labelRectTransform, _labelInitialPosition + engine::kUp * kRise, kSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::kForever, engine::LoopType::Yoyo);
}

void Bob::Stop() {
    if (!std::exchange(_isAnimationPlaying, false)) return;
    engine::tween::Kill(*_labelRectTransform);
    _labelRectTransform->SetLocalPosition(_labelInitialPosition);
}
