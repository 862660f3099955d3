#include "skins/timers/time_stamp.h"

#include <array>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/base/saturate.h"
#include "engine/platform/device.h"
#include "engine/storage/store.h"

namespace {

/// The locale's short date and long time. Local times are counted without a zone, hence the UTC calendar.
constexpr char kGeneralForm[] = "%x %X";

std::string ToText(double dateTime) {
    const auto seconds = engine::Saturate<std::time_t>(dateTime);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::array<char, 80> text{};
    return {text.data(), std::strftime(text.data(), text.size(), kGeneralForm, &parts)};
}

std::optional<double> FromText(const std::string& text) {
    std::tm parts{};
    const char* rest = strptime(text.c_str(), kGeneralForm, &parts);
    if (!rest || *rest != '\0') return {};
    return static_cast<double>(timegm(&parts));
}

}  // namespace

TimeStamp::TimeStamp(std::string timeStampId, std::optional<std::string> timeReductionId)
    : _timeStampId(std::move(timeStampId)), _timeReductionId(std::move(timeReductionId)) {}

bool TimeStamp::ValueSet() const {
    return StoredText() != nullptr;
}

double TimeStamp::TotalTimePassedInSeconds() const {
    const double now = engine::Device::Get().LocalTime();
    const std::string* text = StoredText();
    if (!text) return now - std::floor(now);
    const std::optional<double> stored = FromText(*text);
    return stored ? now - *stored : std::numeric_limits<double>::infinity();
}

bool TimeStamp::TimePassed(int timeDuration, int& timeRemaining) const {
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
    engine::Preferences::Get().Set(_timeStampId, ToText(dateTime));
}

void TimeStamp::ChangeCurrentTimeStampToNull() const {
    engine::Preferences::Get().Set(_timeStampId, "");
}

void TimeStamp::AddInTimeReductionValue(int remainingTimeToAdd) const {
    if (!_timeReductionId) return;
    const std::int64_t sum = std::int64_t{TimeReduction()} + remainingTimeToAdd;
    engine::Preferences::Get().Set(*_timeReductionId, engine::Saturate<int>(sum));
}

void TimeStamp::ResetTimeReductionValue() const {
    if (_timeReductionId) engine::Preferences::Get().Set(*_timeReductionId, 0);
}

// Read in place, not copied: hidden free items look at their stamps all through a run.
const std::string* TimeStamp::StoredText() const {
    const engine::Json* value = engine::Preferences::Get().Find(_timeStampId);
    const std::string* text = value ? value->AsString() : nullptr;
    return text && !text->empty() ? text : nullptr;
}

int TimeStamp::TimeReduction() const {
    return _timeReductionId ? engine::Preferences::Get().GetInt(*_timeReductionId) : 0;
}
