/*
 * Turns a countdown's remaining seconds into label text. Once started, the display listens to the
 * tick signal of the panel on its own object, and each tick goes through one of three layouts to a
 * single write. That write sets the label first and then, if asked, passes the new text on. The
 * layouts nest: the longer ones put hours, and then days, in front of the shorter ones.
 */
#include "skins/timers/ui_time_display.h"

#include "engine/base/format.h"
#include "engine/base/saturate.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string MinutesAndSeconds(int seconds) {
    // The hour is cut off first, so 3725 seconds leave 125, which reads "02:05".
    return engine::Format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

std::string TimeOfDay(int seconds) {
    return engine::Format("{:02}:{}", seconds % kDay / kHour, MinutesAndSeconds(seconds));
}

}  // namespace

void UITimeDisplay::OnStart() {
    _initialized = true;
    _uITimerPanelNew = Object().Require<UITimerPanelNew>();
    _uITimerPanelNew->OnTimeTick.Connect(this, &UITimeDisplay::DisplayTime);
    // A dialog starts its countdown as it opens, before the display can hear the first tick.
    if (_uITimerPanelNew->DisplayTimerRunning) DisplayTime(_uITimerPanelNew->GetRemainingTime());
}

void UITimeDisplay::OnDestroy() {
    if (_initialized) _uITimerPanelNew->OnTimeTick.Disconnect(this, &UITimeDisplay::DisplayTime);
}

void UITimeDisplay::DisplayTime(int timeToDisplay) {
    // The second modulo lifts a negative remainder into the day: -1 becomes 86399, which reads
    // "23:59:59". The days layout takes the uncut time instead, since this step would remove its
    // days.
    const int sinceMidnight = (timeToDisplay % kDay + kDay) % kDay;
    switch (_timeDisplayFormat) {
        case TimeDisplayFormatNew::MinutesSeconds:
            return Write(MinutesAndSeconds(sinceMidnight));
        case TimeDisplayFormatNew::HoursMinutesSeconds:
            return Write(TimeOfDay(sinceMidnight));
        case TimeDisplayFormatNew::DaysHoursMinutesSeconds:
            return DisplayTimeInDaysFormat(static_cast<float>(timeToDisplay));
    }
}

void UITimeDisplay::DisplayTimeInDaysFormat(float timeToDisplay) {
    const int seconds = engine::Saturate<int>(timeToDisplay);
    // For 90061 seconds this gives one day and a remainder of 3661, so "01:01:01:01".
    Write(engine::Format("{:02}:{}", seconds / kDay, TimeOfDay(seconds)));
}

void UITimeDisplay::Write(std::string text) {
    _timeText->text = std::move(text);
    // The label's copy is sent, because `text` has been moved from by now.
    if (_triggerTimeTextEvent) OnDisplayTime.Emit(_timeText->text);
}
