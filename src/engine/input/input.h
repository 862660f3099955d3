#pragma once

#include <optional>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/math.h"

namespace engine {

/// What the mouse's first button or the first finger did, in window pixels from the top left.
struct PointerEvent {
    enum class Kind { Press, Move, Release, Cancel };

    Kind kind;
    Vec2 position;
    bool isTouch = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    TouchPhase phase;
    Vec2 position;
};

/// The pointer as the game sees it: only presses, touches and drags that did not begin on blocking UI.
class Input : public Ambient<Input> {
public:
    /// Whether the first button, or a finger, went down in this frame.
    bool WasPressed() const { return wasPressed_; }
    /// The axis "Mouse X": the drag's speed to the right, in screen widths a second of real time. It is 0
    /// unless the pointer is held.
    float MouseX() const { return mouseX_; }
    /// The same axis for a drag that began on the UI, which a swipe control reads.
    float MouseXOverUi() const { return mouseXOverUi_; }
    std::optional<Touch> FirstTouch() const { return touch_; }

    /// Queues an event for the next frame.
    void Push(const PointerEvent& event) { queue_.push_back(event); }
    /// Offers the queued events to the UI, and keeps for the game what the UI does not take.
    void BeginFrame(float realSeconds);
    /// Forgets a drag, as when something covers the game. A press on a control lasts until it is let go.
    void CancelDrag();
    /// Also lets go of a pressed control and drops the queue, for when a release may never be reported.
    void Reset();

private:
    enum class Holder { Nobody, Game, Ui };

    void Handle(const PointerEvent& event);
    void Press(const PointerEvent& event);
    void MoveTo(Vec2 position);
    void LetGo(TouchPhase phase);
    void AgeTouch();

    std::vector<PointerEvent> queue_;
    /// What one pixel of this frame's drag adds to the axis.
    float axisPerPixel_ = 0;
    Holder holder_ = Holder::Nobody;
    Vec2 lastPosition_{0};
    bool wasPressed_ = false;
    float mouseX_ = 0;
    float mouseXOverUi_ = 0;
    std::optional<Touch> touch_;
};

}  // namespace engine
