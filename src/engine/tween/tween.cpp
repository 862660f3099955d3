/*
 * Makes tweens and lets callers set them up through weak handles. Everything made here goes
 * through `Play`, which fills in a `TweenState` and hands it to the `Tweener`. A setter edits that
 * state if it still exists and returns another handle to it, so that calls can be chained. What a
 * tween changes is left to its `Motion`: a blended value, or a sequence of other tweens.
 */
#include "engine/tween/tween.h"

#include "engine/base/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tweener.h"

namespace engine {
namespace {

template <class Value>
class ValueMotion : public Motion {
public:
    ValueMotion(std::function<Value()> get, std::function<void(Value)> set, Value end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}

    // With a start of 3, a relative end of 2 becomes 5 and the distance is 2. The end is changed
    // in place, so a second relative call would shift it again.
    float Begin(bool relative) override {
        start_ = get_();
        if (relative) end_ += start_;
        return distance(start_, end_);
    }

    // At exactly 1 the end itself is set, because the sum may round to something slightly
    // different. Progress beyond 1 carries on along the same line.
    void Apply(float progress) override { set_(progress == 1 ? end_ : start_ + (end_ - start_) * progress); }

private:
    std::function<Value()> get_;
    std::function<void(Value)> set_;
    Value start_{};
    Value end_;
};

template <class Edit>
Tween Edited(const std::weak_ptr<TweenState>& handle, Edit edit) {
    // The lock keeps the state alive during the edit. When the tween is gone, the edit is skipped
    // and the handle stays as it was.
    if (const auto state = handle.lock()) edit(*state);
    return Tween(handle);
}

void AddStep(TweenState& sequence, std::shared_ptr<TweenState> step, bool besideLast) {
    auto* motion = dynamic_cast<SequenceMotion*>(sequence.motion.get());
    if (!motion) Panic("only a sequence takes steps");
    // A step that has already ended is null here and is left out, while the rest of the sequence
    // stands.
    if (step) motion->Add(std::move(step), besideLast);
    // The state has its own copy of the length, which must follow each step that is added.
    sequence.seconds = motion->Seconds();
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return Edited(state_, [=](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edited(state_, [=](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return Edited(state_, [=](TweenState& state) {
        // Any negative count means forever, and 0 is raised to 1.
        state.loops = loops < 0 ? kForever : std::max(loops, 1);
        state.loopType = type;
    });
}

Tween Tween::SetRelative() const {
    return Edited(state_, [](TweenState& state) { state.relative = true; });
}

Tween Tween::SetSpeedBased() const {
    return Edited(state_, [](TweenState& state) { state.speedBased = true; });
}

Tween Tween::From() const {
    return Edited(state_, [](TweenState& state) {
        // The start value must be taken before the jump, or the value to return to would be lost.
        // With the object at 5 and a relative 3, it jumps to 8 and runs back to 5; this is also
        // why `SetRelative` has to come first.
        state.TakeStartValue();
        state.reversed = true;
        state.motion->Apply(1);
    });
}

Tween Tween::OnStart(Callback<> callback) const {
    // Capturing by reference is enough, as `Edited` runs the edit before it returns.
    return Edited(state_, [&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return Edited(state_, [&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const {
    return Edited(state_, [&](TweenState& state) { AddStep(state, step.state_.lock(), false); });
}

Tween Tween::Join(const Tween& step) const {
    return Edited(state_, [&](TweenState& state) { AddStep(state, step.state_.lock(), true); });
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    // A paused tween still counts as active.
    return state && !state->IsDead() && !state->completed;
}

void Tween::SetPaused(bool paused) const {
    Edited(state_, [=](TweenState& state) { state.paused = paused; });
}

void Tween::Kill() const {
    Edited(state_, [](TweenState& state) { state.Kill(); });
}

}  // namespace engine

namespace engine::tween {

Tween Play(const Tracked& target, float seconds, std::unique_ptr<Motion> motion) {
    auto state = std::make_shared<TweenState>();
    state->target = &target;
    state->targetLife = target.Life();
    state->seconds = seconds;
    state->motion = std::move(motion);
    return Tweener::Get().Add(std::move(state));
}

Tween Sequence(const Tracked& target) {
    // Linear, because the default ease would warp the time of the whole sequence on top of each
    // step's own ease. The length is 0 until steps are added.
    return Play(target, 0, std::make_unique<SequenceMotion>()).SetEase(Ease::Linear);
}

void Kill(const Tracked& target) {
    Tweener::Get().Kill(target);
}

template <class Value>
Tween To(const Tracked& target, std::function<Value()> get, std::function<void(Value)> set, Value end,
         float seconds) {
    return Play(target, seconds, std::make_unique<ValueMotion<Value>>(std::move(get), std::move(set), end));
}

// The body of `To` is visible in this file only, so each value type that other files tween has to
// be instantiated here, or they will not link.
template Tween To(const Tracked&, std::function<float()>, std::function<void(float)>, float, float);
template Tween To(const Tracked&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween To(const Tracked&, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween To(const Tracked&, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Float(const Tracked& target, float from, float to, float seconds, std::function<void(float)> update) {
    // The getter answers a constant, so the tween begins at `from` whatever `update` has done
    // before.
    const auto startValue = [from] { return from; };
    return To<float>(target, startValue, std::move(update), to, seconds);
}

}  // namespace engine::tween
