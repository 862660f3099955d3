#include <CLI/CLI.hpp>
#include <iostream>

#include "app/program.h"
#include "author/ad_commands.h"
#include "author/track_commands.h"

int main(int argc, char** argv) {
    CLI::App commandLine("Tallyrun's authoring operations.", "tallyrun-author");
    commandLine.require_subcommand(1);
    author::AddTrackCommands(commandLine, std::cout);
    author::AddAdCommands(commandLine, std::cout);
    return app::RunProgram(commandLine, argc, argv, [] { return 0; });
}
