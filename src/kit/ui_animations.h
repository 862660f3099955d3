#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// A loop that gives an element of the UI a life of its own.
class IUIAnimation {
public:
    /// Started, and not stopped since.
    virtual bool IsAnimationPlaying() const = 0;
    /// Binds to the element; to the animation's own object when that is null.
    virtual void Initialize(engine::SceneObject* rectTransform) = 0;
    /// A playing animation starts again from its resting state.
    virtual void StartAnimation() = 0;
    /// Puts the element back as it rests.
    virtual void StopAnimation() = 0;
    /// Leaves the element where it is, and still counts as playing.
    virtual void KillAnimation() = 0;
    virtual void Destroy() = 0;

protected:
    ~IUIAnimation() = default;
};

/// What the loops share. Stopping one kills every tween of its element, so loops on one element stop each
/// other.
class UILoopAnimation : public engine::Component, public IUIAnimation {
public:
    /// Runs from the far end back to where the element rests.
    bool _isFrom = false;
    float _time = 1;
    int _loops = engine::kForever;
    float _delayTime = 0;

    bool IsAnimationPlaying() const override { return isPlaying_; }
    void Initialize(engine::SceneObject* rectTransform) override;
    void StartAnimation() override;
    void StopAnimation() override;
    void KillAnimation() override;
    void Destroy() override {}

protected:
    engine::Ref<engine::SceneObject> _rectTransform;

private:
    virtual engine::Tween MakeLoop() = 0;
    virtual void Rest() = 0;

    bool isPlaying_ = false;
};

/// A pulse of size.
class UIHeartBeatSizeAnimation : public UILoopAnimation {
public:
    /// The scale that a stop restores, and the scale pulsed to.
    engine::Vec3 _startPosition{1};
    engine::Vec3 _endPosition{1};
    engine::Ease _easeType = engine::Ease::Linear;
    engine::LoopType _loopType = engine::LoopType::Yoyo;

private:
    engine::Tween MakeLoop() override;
    void Rest() override;
};

/// A drift to an offset and back.
class UIYoyoMovementAnimation : public UILoopAnimation {
public:
    float _horizontalValue = 0;
    float _verticalValue = 0;

    void Initialize(engine::SceneObject* rectTransform) override;

private:
    engine::Tween MakeLoop() override;
    void Rest() override;

    engine::Vec2 _initialPosition{0};
};

/// Drives all the animations on its own object at once.
class UIAnimationsHandler : public engine::Component {
public:
    std::vector<IUIAnimation*> UIAnimations;

    void InitializeUIAnimations(engine::SceneObject* rectTransform);
    void StartUIAnimations() { Each(&IUIAnimation::StartAnimation); }
    /// Restarts them all when at least one is playing.
    void StartUIAnimationsIfPreviouslyPlaying();
    void StopUIAnimations() { Each(&IUIAnimation::StopAnimation); }
    void KillUIAnimations() { Each(&IUIAnimation::KillAnimation); }
    void DestroyUIAnimations() { Each(&IUIAnimation::Destroy); }

private:
    void Each(void (IUIAnimation::*operation)());
};
