#include "author/command_line.h"

#include <CLI/CLI.hpp>

#include "app/program.h"
#include "author/ad_commands.h"
#include "author/track_commands.h"

namespace author {

int RunCommandLine(int argc, char** argv, std::ostream& out) {
    CLI::App commandLine("Tallyrun's authoring operations.", "tallyrun-author");
    // Not "exactly one": a word that is no subcommand should be named, not taken for a missing one.
    commandLine.require_subcommand(0, 1);
    AddTrackCommands(commandLine, out);
    AddAdCommands(commandLine, out);
    return app::RunProgram(commandLine, argc, argv, [&commandLine] {
        if (commandLine.get_subcommands().empty()) throw CLI::RequiredError("A subcommand");
        return 0;
    });
}

}  // namespace author
