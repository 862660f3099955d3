/*
 * Retires a reached marker by its collider, and raises the finish speed or replays the end point's
 * animation.
 */
#include "gameplay/track/markers.h"

#include "engine/tween/tween_animation.h"
#include "gameplay/run_events.h"

void FinishLine::FinishLineCrossed() {
    run::RaiseSpeed(_playerSpeedToIncrease);
    _collider->SetEnabled(false);
}

void EndPoint::Hide() {
    _collider->SetEnabled(false);
    if (jumpPoint) jumpPoint->Require<engine::TweenAnimation>().Restart();
}
