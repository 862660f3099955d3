#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType {
    Restart,
    /// There and back; each way counts as one loop.
    Yoyo,
    /// Each loop goes on from where the last one ended.
    Incremental,
};

inline constexpr int kForever = -1;

struct TweenState;

/// Refers to a tween or a sequence; harmless when empty or once that has ended. A tween runs on the game
/// clock, takes its start value when it begins (after any delay), eases out-quad unless told otherwise, and
/// dies with its target. Set it up right after making it.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// The given value is an offset from the start value. Call it before `From`.
    Tween SetRelative() const;
    /// The given duration is a speed, in units or degrees a second.
    Tween SetSpeedBased() const;
    /// Jumps to the given value now, and runs from there to the value it has just left.
    Tween From() const;
    Tween OnStart(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    /// Sequences only: plays the step after everything so far, or beside the step added last.
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;

    bool IsActive() const;
    void SetPaused(bool paused) const;
    /// Stops it where it stands, without completing it.
    void Kill() const;

private:
    std::weak_ptr<TweenState> state_;
};

/// What a tween changes.
class Motion {
public:
    virtual ~Motion() = default;
    /// Takes the start value, and answers how far there is to go.
    virtual float Begin(bool relative) = 0;
    /// Progress runs from 0 to 1, and beyond in an overshoot or an incremental loop.
    virtual void Apply(float progress) = 0;
};

}  // namespace engine

namespace engine::tween {

Tween Play(const Tracked& target, float seconds, std::unique_ptr<Motion> motion);
/// An empty sequence, to be filled with `Append` and `Join`. Killing a step's target kills that step.
Tween Sequence(const Tracked& target);
/// Kills every tween of the target without completing it.
void Kill(const Tracked& target);

/// Moves any value that can be blended, through its getter and setter.
template <class Value>
Tween To(const Tracked& target, std::function<Value()> get, std::function<void(Value)> set, Value end,
         float seconds);

/// Calls `update` with a float that runs from `from` to `to`.
Tween Float(const Tracked& target, float from, float to, float seconds, std::function<void(float)> update);

}  // namespace engine::tween
