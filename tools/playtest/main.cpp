/*
 * Turns the command line into driver settings and plays one script with one driver, from a file or
 * from standard input. A step that fails makes the program's result 1.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/program.h"
#include "playtest/script.h"

int main(int argc, char** argv) {
    CLI::App commandLine{"Plays Tallyrun from a script, with no display. See tools/playtest/README.md.",
                         "tallyrun-playtest"};
    app::GameFlags flags;
    playtest::Driver::Settings settings;
    std::string scriptPath;
    flags.AddTo(commandLine, "a temporary folder");
    app::AddSeedOption(commandLine, settings.game.seed, "The seed of the game's randomness (1)");
    app::Within(
        commandLine.add_option("--fps", settings.framesPerSecond, "Frames to a simulated second (60)"), 1,
        1000);
    commandLine.add_option("SCRIPT", scriptPath, "The steps (standard input)")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));

    return app::RunProgram(commandLine, argc, argv, [&] {
        std::ifstream file(scriptPath);
        // Without a path the file stream is not open either, but then standard input is read, so
        // only a path that was given can fail here.
        if (!scriptPath.empty() && !file) throw engine::FatalError("Cannot read " + scriptPath);
        settings.game.dataFolder = flags.dataFolder;
        settings.size = flags.size;
        playtest::Driver driver(settings);
        // For `scripts/a.txt` this is `scripts`. For standard input it is empty, and level lists
        // are then looked for from the working directory.
        const std::string folder = std::filesystem::path(scriptPath).parent_path();
        if (!playtest::RunScript(driver, scriptPath.empty() ? std::cin : file, std::cout, folder)) return 1;
        return 0;
    });
}
