/*
 * Keeps a moment in the preferences under two keys, its text and the form that text is written in,
 * and measures the time since. TimePassed adds an optional reduction to the elapsed time before
 * comparing it with a duration, so a wait can be shortened without touching the stamp. No reading
 * is cached, so a change of the clock or the preferences shows at the next call.
 */
#include "skins/timers/time_stamp.h"

#include <cmath>
#include <limits>

#include "engine/base/saturate.h"
#include "engine/platform/date_text.h"
#include "engine/platform/device.h"
#include "engine/storage/store.h"

namespace {

/// Null when nothing is stored. Not copied: hidden free items look at their stamps all through a run.
const std::string* StoredText(const std::string& key) {
    const engine::Json* value = engine::Preferences::Get().Find(key);
    const std::string* text = value ? value->AsString() : nullptr;
    return text && !text->empty() ? text : nullptr;
}

}  // namespace

TimeStamp::TimeStamp(std::string timeStampId, std::optional<std::string> timeReductionId)
    : _timeStampId(std::move(timeStampId)),
      formId_(_timeStampId + "Form"),
      _timeReductionId(std::move(timeReductionId)) {}

bool TimeStamp::ValueSet() const {
    return StoredText(_timeStampId) != nullptr;
}

double TimeStamp::TotalTimePassedInSeconds() const {
    const double now = engine::Device::Get().LocalTime();
    const std::string* text = StoredText(_timeStampId);
    // Leaves only the fraction of the current second, as if a stamp had been saved just now in
    // whole seconds.
    if (!text) return now - std::floor(now);
    const std::string* form = StoredText(formId_);
    const auto stored = engine::ReadDate(*text, form ? form->c_str() : engine::kGeneralDateForm);
    // A stamp that cannot be read counts as endlessly old, so TimePassed returns true with 0
    // seconds remaining.
    return stored ? now - *stored : std::numeric_limits<double>::infinity();
}

bool TimeStamp::TimePassed(int timeDuration, int& timeRemaining) const {
    // With a duration of 3600, 3000 seconds elapsed and a reduction of 500, the sum is 3500: the
    // wait goes on, with 100 seconds left.
    const double passed = TotalTimePassedInSeconds() + TimeReduction();
    timeRemaining = GetRemainingTime(passed, timeDuration);
    return passed >= timeDuration;
}

int TimeStamp::GetRemainingTime(double timePassed, int timeDuration) {
    return timeDuration > timePassed ? engine::Saturate<int>(timeDuration - timePassed) : 0;
}

void TimeStamp::SaveCurrentTimeStamp() const {
    SaveTimeStamp(engine::Device::Get().LocalTime());
}

void TimeStamp::SaveTimeStamp(double dateTime) const {
    const engine::DateText date = engine::WriteDate(dateTime);
    // Text and form are written together, because reading parses the one by the other.
    engine::Preferences::Get().Set(_timeStampId, date.text);
    engine::Preferences::Get().Set(formId_, date.form);
}

void TimeStamp::ChangeCurrentTimeStampToNull() const {
    engine::Preferences::Get().Set(_timeStampId, "");
}

void TimeStamp::AddInTimeReductionValue(int remainingTimeToAdd) const {
    if (!_timeReductionId) return;
    // Added in 64 bits, so that two large values cannot overflow before the sum is narrowed to
    // int.
    const std::int64_t sum = std::int64_t{TimeReduction()} + remainingTimeToAdd;
    engine::Preferences::Get().Set(*_timeReductionId, engine::Saturate<int>(sum));
}

void TimeStamp::ResetTimeReductionValue() const {
    if (_timeReductionId) engine::Preferences::Get().Set(*_timeReductionId, 0);
}

int TimeStamp::TimeReduction() const {
    return _timeReductionId ? engine::Preferences::Get().GetInt(*_timeReductionId) : 0;
}
