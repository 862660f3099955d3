/*
 * Owns a share in each tween and moves those that are not steps. Killing only marks a tween, and
 * `Advance` alone removes it, after its loop, so a callback may kill or add tweens meanwhile.
 */
#include "engine/tween/tweener.h"

#include "engine/tween/tween_state.h"

namespace engine {

Tween Tweener::Add(std::shared_ptr<TweenState> tween) {
    return Tween(tweens_.emplace_back(std::move(tween)));
}

void Tweener::Kill(const Tracked& target) {
    for (const auto& tween : tweens_) {
        if (tween->target == &target) tween->Kill();
    }
}

void Tweener::Advance(float seconds) {
    // A tween that a callback makes meanwhile begins in the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the tween, not its slot, which moves if a callback makes the vector grow.
        TweenState& tween = *tweens_[i];
        if (tween.IsDead() || tween.paused || tween.isStep) continue;
        tween.elapsed += seconds;
        tween.Seek(tween.elapsed);
    }
    std::erase_if(tweens_,
                  [](const auto& tween) { return tween->IsDead() || (tween->completed && !tween->isStep); });
}

}  // namespace engine
