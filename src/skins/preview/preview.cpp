#include "skins/preview/preview.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace tween = engine::tween;

namespace {

constexpr int kShakeVibrations = 10;
constexpr float kShakeRandomness = 90;
constexpr float kTurnBackSeconds = 1;

}  // namespace

void Preview::StartTweening() {
    engine::SceneObject& model = Object();
    model.SetLocalScale(_endSize);
    tween::Sequence(model)
        .Append(tween::Scale(model, _startSize, _animationDuration).From().SetEase(_ease))
        .Append(tween::ShakePosition(model, _weaponShake, _weaponShakeDuration, kShakeVibrations,
                                     kShakeRandomness))
        .OnComplete({this, &Preview::StartRotationTweeing});
}

void Preview::StopTweening() {
    tween::Kill(Object());
    Object().SetLocalRotation(engine::kNoRotation);
    Object().SetLocalPosition(_weaponInitialPosition);
}

void Preview::StartRotationTweeing() {
    tweener = tween::RotateLocal(Object(), _weaponRotaion, _rotationSpeed, _rotateMode)
                  .SetRelative()
                  .SetSpeedBased()
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(engine::kForever, _loopType)
                  .SetDelay(_weaponRotationStartDelay);
}

void Preview::OnSwipeStarted(engine::CanvasGroup* /*canvasGroup*/) {
    isSwipeStarted = true;
    tween::Kill(Object());
    _swipeCoroutine.Stop();
    _swipeCoroutine = StartRoutine(FollowSwipe());
}

void Preview::OnSwipeEnded(engine::CanvasGroup* /*canvasGroup*/) {
    isSwipeStarted = false;
    if (_resetPositionOnSwipeEnded) {
        tween::RotateLocal(Object(), engine::Vec3{0}, kTurnBackSeconds);
    } else {
        StartRotationTweeing();
    }
}

engine::Routine Preview::FollowSwipe() {
    while (isSwipeStarted) {
        mouseX = engine::Input::Get().MouseXOverUi() * engine::Clock::Get().FrameTime() * _swipeSpeed;
        Object().SetLocalRotation(Object().LocalRotation() * engine::FromEuler({0, mouseX, 0}));
        co_await engine::kNextFrame;
    }
}
