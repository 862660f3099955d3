#pragma once

#include "engine/base/json.h"
#include "playtest/driver.h"

namespace bench {

/// One of the game's level files.
struct Course {
    /// Counted from 1.
    int number;
    engine::Json level;

    /// Without a number, the level with the most things on its track.
    static Course Load(int number = 0);

    double FinishZ() const { return *level.Find("finish")->AsNumber(); }
    /// With its track laid that many times, end to end.
    Course Repeated(int times) const;
    /// Boots the game to the start screen of this course.
    void Open(playtest::Driver& driver) const;
};

}  // namespace bench
