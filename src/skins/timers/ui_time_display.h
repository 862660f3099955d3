#pragma once

#include <string>

#include "engine/ui/graphics.h"
#include "skins/timers/ui_timer_panel_new.h"

enum class TimeDisplayFormatNew { DaysHoursMinutesSeconds, HoursMinutesSeconds, MinutesSeconds };

/// Writes the ticks of the countdown on its own object into a label.
class UITimeDisplay : public engine::Component {
public:
    TimeDisplayFormatNew _timeDisplayFormat = TimeDisplayFormatNew::MinutesSeconds;
    engine::Ref<engine::Label> _timeText;
    bool _triggerTimeTextEvent = false;
    engine::Signal<const std::string&> OnDisplayTime;

    /// Whatever is too large for the format drops out: an hour reads "00:00" in minutes and seconds.
    void DisplayTime(int timeToDisplay);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void DisplayTimeInDaysFormat(float timeToDisplay);
    void Write(std::string text);

    engine::Ref<UITimerPanelNew> _uITimerPanelNew;
    bool _initialized = false;
};
