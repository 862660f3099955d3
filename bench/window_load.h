#pragma once

#include "bench/course.h"

namespace bench {

/// Processor-seconds that the game's own window spends in each second, all its threads together, at the start
/// of the course's level.
double WindowLoad(const Course& course);
/// The same for the same window drawing nothing but a cleared screen: the floor that drawing stands on.
double ClearedWindowLoad();
/// Opens the window that `ClearedWindowLoad` measures, and runs it until it is closed.
int RunClearedWindow();

}  // namespace bench
