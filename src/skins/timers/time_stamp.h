#pragma once

#include <optional>
#include <string>

/// A moment kept in the preferences as local date and time, so that a wait goes on while the game is closed.
class TimeStamp {
public:
    /// `timeReductionId` names a preference that holds seconds which count as already passed.
    explicit TimeStamp(std::string timeStampId, std::optional<std::string> timeReductionId = {});

    bool ValueSet() const;
    /// Less than a second when nothing is stored; endless when what is stored cannot be read.
    double TotalTimePassedInSeconds() const;
    bool TimePassed(int timeDuration, int& timeRemaining) const;
    /// In whole seconds, and never negative.
    static int GetRemainingTime(double timePassed, int timeDuration);

    void SaveCurrentTimeStamp() const;
    /// Takes a time as `engine::Device::LocalTime` gives it, and keeps its whole seconds.
    void SaveTimeStamp(double dateTime) const;
    void ChangeCurrentTimeStampToNull() const;

    void AddInTimeReductionValue(int remainingTimeToAdd) const;
    void ResetTimeReductionValue() const;

private:
    int TimeReduction() const;

    std::string _timeStampId;
    /// Names the preference that says how the stamp is written, since the region may change before it is
    /// read.
    std::string formId_;
    std::optional<std::string> _timeReductionId;
};
