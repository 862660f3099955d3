/*
 * Makes its tween at the first `Play` and notes the object's pose just before, so that `Restart`
 * can put the object back. `hasPlayed_` tells a first play from going on after a pause.
 */
#include "engine/tween/tween_animation.h"

#include "engine/scene/scene_object.h"

namespace engine {

void TweenAnimation::OnStart() {
    if (playOnStart) Play();
}

void TweenAnimation::Play() {
    if (std::exchange(hasPlayed_, true)) return tween_.SetPaused(false);
    firstPosition_ = Object().LocalPosition();
    firstRotation_ = Object().LocalRotation();
    firstScale_ = Object().LocalScale();
    tween_ = makeTween(Object());
}

void TweenAnimation::Restart() {
    if (std::exchange(hasPlayed_, false)) {
        // The old tween is killed and the pose restored before `Play`, which notes the pose again
        // and makes a new tween from it.
        tween_.Kill();
        Object().SetLocalPosition(firstPosition_);
        Object().SetLocalRotation(firstRotation_);
        Object().SetLocalScale(firstScale_);
    }
    Play();
}

void TweenAnimation::Pause() {
    tween_.SetPaused(true);
}

void TweenAnimation::Kill() {
    tween_.Kill();
}

}  // namespace engine
