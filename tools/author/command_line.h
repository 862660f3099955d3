#pragma once

#include <iosfwd>

namespace author {

/// Runs one subcommand of the tool, printing what it makes to `out`. Answers the exit status: 2, with one
/// line of error, for a command line that it cannot follow.
int RunCommandLine(int argc, char** argv, std::ostream& out);

}  // namespace author
