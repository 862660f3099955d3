#pragma once

#include <string>

#include "bench/course.h"

/// Each prints its rows of the table.
namespace bench {

void MeasureLaunch();
/// The processor time in each second of the game at the path, on screens where the player stands still.
void MeasureStillScreens(const std::string& game);
/// The floor beneath those: a window that is only cleared.
void MeasureClearedWindow();
/// Plays the course to its end, drawing every frame, and then reloads it again and again.
void MeasureDrawn(const Course& course);
void MeasureUndrawn(const Course& course);

}  // namespace bench
