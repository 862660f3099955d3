#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/math.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace app {

/// The flags of every program that runs the game.
struct GameFlags {
    /// Empty when the flag was not given.
    std::string dataFolder;
    engine::Vec2 size{540, 960};

    void AddTo(CLI::App& commandLine, const std::string& defaultFolder);
};

/// Adds "--seed" for a seed of the game's randomness, which is never negative.
void AddSeedOption(CLI::App& command, std::uint64_t& seed, const std::string& description);

/// Lets the option take only finite numbers from `low` to `high`, and says so in the help.
CLI::Option* Within(CLI::Option* option, double low, double high);

/// Parses the command line and then runs `body`, answering the exit status. A bad flag ends the program with
/// one line and status 2, a `FatalError` with one line and status 1.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& body);

}  // namespace app
