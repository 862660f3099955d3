#pragma once

#include "gameplay/track/markers.h"

/// Launches the runner, then rests so that one pass cannot launch it twice. Its forces are speeds.
class JumpPoint : public TrackMarker {
public:
    float jumpForce = 10;
    float bounceForce = 5;
    float forwardForce = 2;
    float bounceforwardForce = 1;

    void Hide();
    void ReEnableCollider();
};
