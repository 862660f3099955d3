/*
 * Checks stamps that are saved as regional text and compared with the device's local time,
 * countdowns that run on engine frames, the text that shows a duration, and the repeating tick.
 * The fixture writes the ticks and the end of one timer into a single list, so the tests see their
 * order as well as their number. To age a stamp, a test changes the device's clock; to move a
 * countdown, it runs frames.
 */
#include "engine/storage/store.h"
#include "skins/timers/time_stamp.h"
#include "skins/timers/ui_time_display.h"
#include "skins/timers/ui_time_tick_system.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class TimersTest : public support::EngineTest {
protected:
    // Stands for the end in the list; the ticks expected here go no lower than 0, so the two can't
    // be confused.
    static constexpr int kEnd = -1;

    TimersTest() {
        timer.OnTimeTick.Connect(this, [this](int seconds) { heard.push_back(seconds); });
        timer.OnTimeEnd.Connect(this, [this] { heard.push_back(kEnd); });
    }

    UITimerPanelNew& timer = Scene().AddChild("Timer").Add<UITimerPanelNew>();
    std::vector<int> heard;
};

TEST_F(TimersTest, AStampCountsLocalTimeAndItsReduction) {
    const TimeStamp stamp("Stamp", "Reduction");
    int left = 0;
    EXPECT_FALSE(stamp.ValueSet());
    stamp.SaveCurrentTimeStamp();

    device.localTime += 10;
    EXPECT_FALSE(stamp.TimePassed(30, left));
    EXPECT_EQ(left, 20);
    // The clock is now 90 seconds before the stamp, so 30 + 90 = 120 seconds remain.
    device.localTime -= 100;
    EXPECT_FALSE(stamp.TimePassed(30, left));
    EXPECT_EQ(left, 120) << "a clock that was put back lengthens the wait";

    // The reductions add up to 120, and -90 + 120 is exactly the 30 needed, so reaching the
    // duration counts as passed. Neither reduction would be enough alone.
    stamp.AddInTimeReductionValue(100);
    stamp.AddInTimeReductionValue(20);
    EXPECT_TRUE(stamp.TimePassed(30, left));
    EXPECT_EQ(left, 0);
    stamp.ResetTimeReductionValue();
    EXPECT_FALSE(stamp.TimePassed(30, left));
    stamp.ChangeCurrentTimeStampToNull();
    EXPECT_FALSE(stamp.ValueSet());
}

TEST_F(TimersTest, AnUnreadableStampCountsAsOver) {
    // February has no 31st, and the rest is no time of day either. `left` starts at -1 so that the
    // 0 below must come from TimePassed.
    engine::Preferences::Get().Set("Stamp", "31.02.2026 at noon");
    int left = -1;
    EXPECT_TRUE(TimeStamp("Stamp").TimePassed(86400, left));
    EXPECT_EQ(left, 0);
}

TEST_F(TimersTest, AStampIsReadInTheFormOfTheRegionThatWroteIt) {
    constexpr double kNoonOnMarch7 = 1'772'884'800;
    engine::Preferences& preferences = engine::Preferences::Get();
    const TimeStamp stamp("Stamp");
    device.localTime = kNoonOnMarch7 + 10;
    preferences.Set("Stamp", "03/07/26 12:00:00");
    EXPECT_EQ(stamp.TotalTimePassedInSeconds(), 10) << "this region's, when no form is stored";

    preferences.Set("Stamp", "07/03/26 12:00:00");
    // With the day first, the text above is 7 March again, ten seconds before the device's time.
    preferences.Set("StampForm", "%d/%m/%y %T");
    EXPECT_EQ(stamp.TotalTimePassedInSeconds(), 10) << "not July, which would be months of waiting";

    // Must store the region's form along with the text: read with the old day-first form, the new
    // text would mean 3 July.
    stamp.SaveCurrentTimeStamp();
    EXPECT_EQ(preferences.GetString("Stamp"), "03/07/26 12:00:10");
    EXPECT_EQ(stamp.TotalTimePassedInSeconds(), 0);
}

TEST_F(TimersTest, AStampThatTheRegionalFormCannotHoldStillReadsBack) {
    device.localTime = 4'200'000'000;  // In 2103, and the form has two digits for the year.
    const TimeStamp stamp("Stamp");
    stamp.SaveCurrentTimeStamp();
    // Read back from two digits, the year would be 2003 and a century would seem to have passed.
    EXPECT_EQ(stamp.TotalTimePassedInSeconds(), 0);
}

TEST_F(TimersTest, ACountdownEndsBeforeItsLastTickAndARestartReplacesIt) {
    timer.StartDisplayTimer(9);
    RunFor(0.5f);
    timer.StartDisplayTimer(2);
    RunFor(5);
    // The 9 is heard at once. The restart comes half a second later, before the old countdown
    // reaches 8, and nothing of the old one is heard again.
    EXPECT_THAT(heard, ElementsAre(9, 2, 1, kEnd, 0));
    EXPECT_FALSE(timer.DisplayTimerRunning);
}

TEST_F(TimersTest, DurationsAreInTheAuthoredUnitAndAStopIsSilent) {
    timer._timeDuration = 2;
    for (auto unit : {TimeValueFormatNew::Days, TimeValueFormatNew::Hours, TimeValueFormatNew::Minutes}) {
        timer._timeValueFormat = unit;
        // Given 0, the timer takes its authored duration: 2 days are 172800 seconds, 2 hours 7200
        // and 2 minutes 120. Each start reports its full length at once and replaces the one
        // before.
        timer.StartDisplayTimer(0);
    }
    timer.StopDisplayTimer();
    RunFor(2);
    EXPECT_THAT(heard, ElementsAre(172800, 7200, 120));
}

TEST_F(TimersTest, TheBackgroundTimerWaitsWhatRemains) {
    timer.SetTimerTime(5);
    // Half of 5 in whole seconds is 2, which is what the background timer then waits.
    EXPECT_EQ(timer.ReduceRemainingTimeByHalf(), 2);
    timer.StartBackgroundTimer();
    // Starting again must not add a second wait, so just one end is heard.
    timer.StartBackgroundTimer();
    RunFor(1.9f);
    EXPECT_THAT(heard, ElementsAre());
    RunFor(3);
    EXPECT_THAT(heard, ElementsAre(kEnd));
}

TEST_F(TimersTest, TheDisplayDropsWhatIsTooLargeForItsFormat) {
    using enum TimeDisplayFormatNew;
    auto& display = timer.Object().Add<UITimeDisplay>();
    display._timeText = timer.Object().Add<engine::Label>();
    // 90061 seconds are one day, one hour, one minute and one second. A format without days drops
    // the day instead of adding 24 hours, just as 3600 shows as 00:00 and not 60:00.
    const std::tuple<TimeDisplayFormatNew, int, std::string> cases[] = {
        {MinutesSeconds, 75, "01:15"},
        {MinutesSeconds, 3600, "00:00"},
        {HoursMinutesSeconds, 90061, "01:01:01"},
        {DaysHoursMinutesSeconds, 90061, "01:01:01:01"},
        {DaysHoursMinutesSeconds, 5400, "00:01:30:00"}};
    for (const auto& [format, seconds, text] : cases) {
        display._timeDisplayFormat = format;
        display.DisplayTime(seconds);
        EXPECT_EQ(display._timeText->text, text);
    }
}

TEST_F(TimersTest, TheTickSystemTicksOnceStarted) {
    int ticks = 0;
    UITimeTickSystem::OnTick.Connect(this, [&] { ++ticks; });
    auto& system = timer.Object().Add<UITimeTickSystem>();
    RunFor(3);
    EXPECT_EQ(ticks, 0);
    system.Initialize();
    RunFor(5);
    EXPECT_EQ(ticks, 3) << "at once, and then every two seconds";
    // 32 frames of an eighth are four seconds, so two more ticks are due; counting frames instead
    // of time would give another number.
    for (int frame = 0; frame < 32; ++frame) engine.Frame(1.0f / 8);
    EXPECT_EQ(ticks, 5) << "of real time, at eight frames a second too";
}

}  // namespace
