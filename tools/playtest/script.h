#pragma once

#include <iosfwd>
#include <string>

#include "playtest/driver.h"

namespace playtest {

/// Runs a script's steps as its lines arrive. The first that fails is logged with its line and the reason,
/// and the answer is false. A level list is looked for from `folder`.
bool RunScript(Driver& driver, std::istream& script, std::ostream& output, const std::string& folder = {});

}  // namespace playtest
