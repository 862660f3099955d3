#pragma once

#include "bench/course.h"

/// Each prints its rows of the table.
namespace bench {

void MeasureLaunch();
/// Plays the course to its end, drawing every frame, and then reloads it again and again.
void MeasureDrawn(const Course& course);
void MeasureUndrawn(const Course& course);

}  // namespace bench
