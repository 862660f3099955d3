#pragma once

#include "bench/course.h"

/// Each prints its rows of the table.
namespace bench {

void MeasureLaunch();
/// The processor time of the game's window in each second, and the floor beneath it.
void MeasureWindow(const Course& course);
/// Plays the course to its end, drawing every frame, and then reloads it again and again.
void MeasureDrawn(const Course& course);
void MeasureUndrawn(const Course& course);

}  // namespace bench
