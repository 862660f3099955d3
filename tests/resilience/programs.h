#pragma once

#include <string>
#include <vector>

#include "children/child.h"
#include "support/engine_test.h"

namespace support {

/// How a program ended, and what it wrote to standard error.
struct Ending : children::Ending {
    std::string errors;
};

/// Runs a program to its end, with no input, with its output dropped, and with its environment and those
/// variables, given as "NAME=VALUE", in place of any of the same name.
inline Ending RunProgram(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& variables = {}) {
    const TemporaryFolder folder;
    children::Child child(
        {.arguments = arguments, .variables = variables, .errorsPath = folder.File("errors")});
    Ending ending{child.Wait()};
    ending.errors = folder.Read("errors");
    return ending;
}

}  // namespace support
