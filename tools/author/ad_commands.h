#pragma once

#include <string>

namespace CLI {
class App;
}
namespace KestrumPlugin {
class AbstractAd;
}

namespace author {

using AdOperation = void (KestrumPlugin::AbstractAd::*)();

/// Runs the operation on the units of that class in an ad settings file, or on all of them when no class is
/// named, and stores their names, identities and identifiers. A unit's `idsPath` is found from the file's
/// folder. Throws `FatalError`, leaving the file as it was, when anything goes wrong.
void EditAdUnits(const std::string& settingsPath, const std::string& className, AdOperation operation);

/// Adds "ad-import", "ad-validate" and "ad-update".
void AddAdCommands(CLI::App& commandLine);

}  // namespace author
