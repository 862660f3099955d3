/*
 * Turns queued pointer events into a drag axis, a press flag and a touch with phases. BeginFrame
 * clears the last frame's results, ages the touch, then replays the queue. Each press is offered
 * to the UI first, and whoever takes it is the holder that later movement counts for until
 * release.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/ui/ui.h"

namespace engine {

void Input::BeginFrame(float realSeconds) {
    // Makes the axis a speed in screen widths per second: at 1000 pixels and 0.02 seconds, a step
    // of 10 pixels gives 0.5.
    const float pixelSeconds = Device::Get().screenSize.x * std::min(realSeconds, Clock::kLongestFrame);
    axisPerPixel_ = pixelSeconds > 0 ? 1 / pixelSeconds : 0;
    wasPressed_ = false;
    mouseX_ = mouseXOverUi_ = 0;
    // Comes before the queue, so that phases set by this frame's events last until the next frame.
    AgeTouch();
    // By index and by copy, because a click may change the queue.
    for (std::size_t i = 0; i < queue_.size(); ++i) Handle(PointerEvent{queue_[i]});
    queue_.clear();
}

void Input::CancelDrag() {
    // With no holder, further movement counts for nobody until the next press.
    holder_ = Holder::Nobody;
    wasPressed_ = false;
    mouseX_ = mouseXOverUi_ = 0;
    touch_.reset();
}

void Input::Reset() {
    queue_.clear();
    CancelDrag();
    Ui::Get().HandlePointer({PointerEvent::Kind::Cancel, lastPosition_});
}

void Input::Handle(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    if (event.kind == Kind::Press) return Press(event);
    // A release moves first, so its last step still counts for the holder.
    if (event.kind != Kind::Cancel) MoveTo(event.position);
    if (event.kind != Kind::Move)
        LetGo(event.kind == Kind::Release ? TouchPhase::Ended : TouchPhase::Cancelled);
    Ui::Get().HandlePointer(event);
}

void Input::Press(const PointerEvent& event) {
    // Set without a step, so the jump from the previous touch is not taken for movement.
    lastPosition_ = event.position;
    holder_ = Holder::Ui;  // Beforehand, so that the pressed control can cancel the drag.
    if (Ui::Get().HandlePointer(event)) return;
    holder_ = Holder::Game;
    wasPressed_ = true;
    if (event.isTouch) touch_ = Touch{TouchPhase::Began, event.position};
}

void Input::MoveTo(Vec2 position) {
    const Vec2 step = position - std::exchange(lastPosition_, position);
    if (holder_ == Holder::Ui) mouseXOverUi_ += step.x * axisPerPixel_;
    if (holder_ != Holder::Game) return;
    mouseX_ += step.x * axisPerPixel_;
    if (!touch_ || step == Vec2{0}) return;
    touch_->position = position;
    if (touch_->phase == TouchPhase::Stationary) touch_->phase = TouchPhase::Moved;
}

void Input::LetGo(TouchPhase phase) {
    // A touch that began in this frame is seen to begin first, and ends in the next.
    if (holder_ == Holder::Game && touch_ && touch_->phase != TouchPhase::Began) touch_->phase = phase;
    holder_ = Holder::Nobody;
}

void Input::AgeTouch() {
    if (!touch_) return;
    if (touch_->phase == TouchPhase::Ended || touch_->phase == TouchPhase::Cancelled) return touch_.reset();
    // A tap pressed and released within one frame reads Began, then Ended here, and is gone the
    // frame after.
    touch_->phase = holder_ == Holder::Game ? TouchPhase::Stationary : TouchPhase::Ended;
}

}  // namespace engine
