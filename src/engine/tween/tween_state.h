#pragma once

#include <memory>

#include "engine/tween/tween.h"

namespace engine {

/// What a `Tween` refers to.
struct TweenState {
    const Tracked* target = nullptr;
    std::weak_ptr<const void> targetLife;
    std::unique_ptr<Motion> motion;

    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool speedBased = false;
    bool reversed = false;
    Callback<> onStart;
    Callback<> onComplete;

    double elapsed = 0;
    bool hasStartValue = false;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    /// Its sequence moves it, not the tweener.
    bool isStep = false;

    bool IsDead() const { return killed || targetLife.expired(); }
    /// The delay and all the loops.
    float TotalSeconds() const { return delay + seconds * static_cast<float>(loops); }

    void Kill();
    void TakeStartValue();
    /// Poses the target for a time since the tween was made, and runs the callbacks that have come due.
    void Seek(double time);

private:
    float Progress(int loop, float timeInLoop) const;
};

}  // namespace engine
