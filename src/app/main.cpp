#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "app/game.h"
#include "app/program.h"
#include "app/window_loop.h"
#include "engine/storage/folder_lock.h"

int main(int argc, char** argv) {
    CLI::App commandLine{"Tallyrun: absorb smaller numbers, dodge bigger ones, smash the glass.", "tallyrun"};
    app::GameFlags flags;
    flags.AddTo(commandLine, "the user's data folder");

    return app::RunProgram(commandLine, argc, argv, [&] {
        std::signal(SIGINT, SIG_DFL);  // A script's background job would go on ignoring it.
        if (flags.dataFolder.empty()) flags.dataFolder = engine::UserDataFolder("tallyrun");
        // Before the window: a second game on the folder ends with one line, having touched nothing.
        const engine::FolderLock lock(flags.dataFolder);
        engine::Window window("Tallyrun", flags.size);
        const app::Game game({.dataFolder = flags.dataFolder, .seed = std::random_device{}()});
        app::RunWindowLoop(window);
        return 0;
    });
}
