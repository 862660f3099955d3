#pragma once

#include <iosfwd>

namespace CLI {
class App;
}

namespace author {

/// Adds the subcommands "number", "spawn" and "powers". Each runs a track tool in an empty scene, and prints
/// the numbers that it made as lines for a level file.
void AddTrackCommands(CLI::App& commandLine, std::ostream& out);

}  // namespace author
