#pragma once

#include "engine/scene/component.h"
#include "engine/tween/pose_tweens.h"

struct IDSO;
namespace engine {
class CanvasGroup;
}

/// On the root of a skin's preview model: pops it in, spins it, and lets a drag turn it.
class Preview : public engine::Component {
public:
    float _startSize = 60;
    engine::Vec3 _endSize{1};
    float _animationDuration = 0.2f;
    engine::Ease _ease = engine::Ease::OutQuad;
    engine::Vec3 _weaponShake{0.15f};
    float _weaponShakeDuration = 0.2f;

    /// One loop of the spin, in degrees, and its speed in degrees a second.
    engine::Vec3 _weaponRotaion{0, -360, 0};
    float _rotationSpeed = 3;
    float _weaponRotationStartDelay = 0.1f;
    engine::RotateMode _rotateMode = engine::RotateMode::FastBeyond360;
    engine::LoopType _loopType = engine::LoopType::Restart;

    /// Degrees for a drag across the whole screen.
    float _swipeSpeed = 2;
    /// After a drag, turn back to rest instead of spinning on.
    bool _resetPositionOnSwipeEnded = false;

    const ::IDSO* IDSO() const { return _idSO; }
    void IDSO(const ::IDSO* idSO) { _idSO = idSO; }
    void StoreWeaponInitialiPosition(engine::Vec3 position) { _weaponInitialPosition = position; }

    void StartTweening();
    /// Returns to the rest pose, except for the scale.
    void StopTweening();

    void OnSwipeStarted(engine::CanvasGroup* canvasGroup);
    void OnSwipeEnded(engine::CanvasGroup* canvasGroup);

private:
    void StartRotationTweeing();
    engine::Routine FollowSwipe();

    const ::IDSO* _idSO = nullptr;
    engine::Vec3 _weaponInitialPosition{0};
    engine::Tween tweener;
    engine::RoutineHandle _swipeCoroutine;
    float mouseX = 0;
    bool isSwipeStarted = false;
};
