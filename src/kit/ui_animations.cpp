#include "kit/ui_animations.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/tween/pose_tweens.h"

void UILoopAnimation::Initialize(engine::SceneObject* rectTransform) {
    _rectTransform = rectTransform ? rectTransform : &Object();
}

void UILoopAnimation::StartAnimation() {
    StopAnimation();
    const engine::Tween loop = MakeLoop().SetDelay(_delayTime);
    if (_isFrom) loop.From();
    isPlaying_ = true;
}

void UILoopAnimation::StopAnimation() {
    if (!isPlaying_) return;
    KillAnimation();
    Rest();
    isPlaying_ = false;
}

void UILoopAnimation::KillAnimation() {
    if (_rectTransform) engine::tween::Kill(*_rectTransform);
}

engine::Tween UIHeartBeatSizeAnimation::MakeLoop() {
    return engine::tween::Scale(*_rectTransform, _endPosition, _time)
        .SetLoops(_loops, _loopType)
        .SetEase(_easeType);
}

void UIHeartBeatSizeAnimation::Rest() {
    _rectTransform->SetLocalScale(_startPosition);
}

void UIYoyoMovementAnimation::Initialize(engine::SceneObject* rectTransform) {
    UILoopAnimation::Initialize(rectTransform);
    _initialPosition = engine::Vec2{_rectTransform->LocalPosition()};
}

engine::Tween UIYoyoMovementAnimation::MakeLoop() {
    const engine::Vec3 farPoint{_initialPosition + engine::Vec2{_horizontalValue, _verticalValue}, 0};
    return engine::tween::MoveLocal(*_rectTransform, farPoint, _time)
        .SetLoops(_loops, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear);
}

void UIYoyoMovementAnimation::Rest() {
    _rectTransform->SetLocalPosition({_initialPosition, 0});
}

void UIAnimationsHandler::InitializeUIAnimations(engine::SceneObject* rectTransform) {
    UIAnimations = Object().GetAll<IUIAnimation>();
    for (IUIAnimation* animation : UIAnimations) animation->Initialize(rectTransform);
}

void UIAnimationsHandler::StartUIAnimationsIfPreviouslyPlaying() {
    if (std::ranges::any_of(UIAnimations, &IUIAnimation::IsAnimationPlaying)) StartUIAnimations();
}

void UIAnimationsHandler::Each(void (IUIAnimation::*operation)()) {
    for (IUIAnimation* animation : UIAnimations) (animation->*operation)();
}
