/*
 * Reads the command line and then runs one of three things: a bare window, the still screens
 * alone, or the full table for one course. The full table starts with a heading that names the
 * level and the machine's load, and the measures print their rows below it. The bare window is a
 * mode that the benchmark starts in a second process of its own.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/program.h"
#include "bench/launch.h"
#include "bench/measures.h"
#include "bench/window_load.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
    CLI::App commandLine{"Measures the real game at 540x960. scripts/bench.sh builds and runs it.",
                         "tallyrun-bench"};
    // Stays 0 without the flag, which has Course::Load choose the busiest level.
    int level = 0;
    commandLine.add_option("--level", level, "The level to play (the busiest)")->check(CLI::PositiveNumber);
    std::string game = TALLYRUN_PROGRAM;
    commandLine
        .add_option("--game", game, "The game whose still screens to measure (the one built with this)")
        ->check(CLI::ExistingFile);
    bool isStillOnly = false;
    commandLine.add_flag("--still-only", isStillOnly,
                         "Measure only the still screens, to compare another build");
    bool isClearedWindow = false;
    commandLine
        .add_flag(bench::kClearedWindowFlag, isClearedWindow, "Only clear a window, as a floor to measure")
        ->group("");

    return app::RunProgram(commandLine, argc, argv, [&] {
        // Must be asked first: the child that ClearedWindowLoad starts would otherwise begin
        // measuring and start children in turn.
        if (isClearedWindow) return bench::RunClearedWindow();
        if (isStillOnly) {
            bench::MeasureStillScreens(game);
            return 0;
        }
        const bench::Course course = bench::Course::Load(level);
        double load = 0;
        getloadavg(&load, 1);
        // The widths match those of Row: 60 and 8 make 68, and the 12 after them end where the
        // target's number ends.
        std::printf("Level %d, on %u cores with a load of %.1f\n\n%68s%12s\n", course.number,
                    std::thread::hardware_concurrency(), load, "measured", "target");

        // Only errors get through, and to stderr, so that the game's log does not break up the
        // table.
        engine::SetLogSink([](engine::LogLevel kind, std::string_view line) {
            if (kind == engine::LogLevel::Error) std::fprintf(stderr, "%s\n", std::string(line).c_str());
        });
        try {
            bench::MeasureLaunch();
            bench::MeasureStillScreens(game);
            bench::MeasureClearedWindow();
            // This one prints the peak memory of the process so far, so it has to run before
            // MeasureUndrawn can add to it.
            bench::MeasureDrawn(course);
            bench::MeasureUndrawn(course);
        } catch (const playtest::Failure& failure) {
            throw engine::FatalError(failure.what());
        }
        return 0;
    });
}
