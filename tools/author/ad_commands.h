#pragma once

#include <iosfwd>
#include <string>
#include <vector>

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

/// The names of the units that the ad manager finds below itself when it refreshes its references, in order.
/// Throws `FatalError` over any mistake in the file that would stop the game's start.
std::vector<std::string> RefreshAdReferences(const std::string& settingsPath);

/// Adds "ad-import", "ad-validate", "ad-update" and "ad-refresh".
void AddAdCommands(CLI::App& commandLine, std::ostream& out);

}  // namespace author
