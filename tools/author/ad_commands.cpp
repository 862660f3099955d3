/*
 * Edits and checks the ad units of a JSON settings file from the command line. `EditAdUnits`
 * builds each chosen unit as a live object outside any scene, runs one `AbstractAd` method on it
 * and copies the outcome back into the unit's JSON. The whole result must pass the game's own
 * check before it replaces the file. Three subcommands share this path with different methods,
 * while the fourth builds the ad manager, lists its units and writes nothing. Errors travel as
 * `FatalError` and turn into command line errors only in `Refusing`.
 */
#include "author/ad_commands.h"

#include <CLI/CLI.hpp>
#include <array>
#include <filesystem>
#include <functional>

#include "ads/hybrid_ad_manager.h"
#include "content/boot/ad_settings.h"
#include "engine/base/assets.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace author {
namespace {

using engine::AssetNode;
using engine::FatalError;
using engine::Json;
using KestrumPlugin::AbstractAd;

// The order must match the values in `IdentityOf`, since `Edited` pairs the two by index. A key
// added here alone would have an empty value both before and after, and so never be stored.
constexpr const char* kIdentityKeys[] = {"name", "mediationNetwork", "adType", "adPriority"};
using Identity = std::array<std::string, std::size(kIdentityKeys)>;

Identity IdentityOf(const AbstractAd& unit) {
    return {unit.Object().name, std::string(NameOf(unit.mediationNetwork)), std::string(NameOf(unit.adType)),
            std::string(NameOf(unit.adPriority))};
}

AssetNode ReadSettings(const std::string& path) {
    const engine::FileContent file = engine::ReadFile(path);
    if (!file.bytes) throw FatalError("cannot read " + path);
    return AssetNode::Parse(*file.bytes, path);
}

Json Edited(const AssetNode& entry, const std::filesystem::path& folder, AdOperation operation) {
    // Owns the unit for the length of this call, so all that is kept must be copied into the JSON
    // before returning.
    engine::SceneObject outsideAnyScene("Ads");
    AbstractAd& unit = content::AddAuthoredAdUnit(outsideAnyScene, entry);
    // Changes only the live unit; the stored entry keeps its path as written. With folder "conf",
    // "ids/a.json" becomes "conf/ids/a.json", while an absolute path replaces the folder.
    if (!unit.idsPath.empty()) unit.idsPath = folder / unit.idsPath;
    // Only the import insists on a path; the other operations also run on units without one.
    if (unit.idsPath.empty() && operation == &AbstractAd::AssignIds)
        entry.Fail("has no idsPath to import from");
    // Taken once the unit is built, so defaults that came with its class stand in both snapshots
    // and do not count as changes.
    const Identity before = IdentityOf(unit);
    (unit.*operation)();

    // Only what the operation set: an import must not store the base's Banner and Hi as if authored.
    Json edited = entry.Raw();
    const Identity after = IdentityOf(unit);
    for (std::size_t field = 0; field < after.size(); ++field) {
        if (after[field] != before[field]) edited.Set(kIdentityKeys[field], after[field]);
    }
    // Stored in any case, so an entry that had no adIds gains the key, even with an empty list.
    edited.Set("adIds", Json::Array(unit.adIds.begin(), unit.adIds.end()));
    return edited;
}

/// The edited settings as the game would read them at its start.
void CheckStartsTheGame(const Json& settings, const std::string& path) {
    try {
        // Turned into text and parsed again, so that the check sees what a reader of the file
        // would see. The path serves to name the file in errors.
        const std::string text = settings.Dump();
        content::CheckAdSettings(AssetNode::Parse(text, path));
    } catch (const FatalError& error) {
        throw FatalError(
            engine::Format("{} (the game would refuse that; ad-update gives units their class's "
                           "network, format and priority)",
                           error.what()));
    }
}

/// Ends the tool with status 2, as for any other request that it cannot follow.
void Refusing(const std::function<void()>& work) {
    // Converts `FatalError` alone; any other exception passes through unchanged.
    try {
        work();
    } catch (const FatalError& error) {
        throw CLI::ValidationError(error.what());
    }
}

std::shared_ptr<const std::string> AddSettingsOption(CLI::App& command) {
    // Shared, because CLI11 keeps a reference to the string and writes to it while parsing, long
    // after this function has returned. The callback's copy of the pointer keeps it alive.
    const auto path = std::make_shared<std::string>(engine::AssetPath(content::kAdSettingsFile));
    command.add_option("--settings", *path, "The ad settings file (default: the game's own)");
    return path;
}

CLI::Option& AddCommand(CLI::App& commandLine, const char* name, const char* description,
                        AdOperation operation) {
    // Stays empty when no class is given, which `EditAdUnits` takes to mean every unit.
    const auto className = std::make_shared<std::string>();
    CLI::App& command = *commandLine.add_subcommand(name, description);
    const auto settingsPath = AddSettingsOption(command);
    command.callback([=] {
        engine::SetVerbose(true);  // The import reports each identifier as a plain line.
        Refusing([&] { EditAdUnits(*settingsPath, *className, operation); });
    });
    // Handed back so that the caller can make the class required.
    return *command.add_option("class", *className, "The unit's class, such as MaxRewardedHi");
}

}  // namespace

void EditAdUnits(const std::string& settingsPath, const std::string& className, AdOperation operation) {
    const AssetNode settings = ReadSettings(settingsPath);
    const std::filesystem::path folder = std::filesystem::path(settingsPath).parent_path();

    Json::Array units;
    bool foundAny = false;
    for (const AssetNode& entry : settings["units"].Items()) {
        const bool isMeant = className.empty() || entry["class"].String() == className;
        // Units that are not meant go through untouched and in their old place, so the list keeps
        // its order and length.
        units.push_back(isMeant ? Edited(entry, folder, operation) : entry.Raw());
        foundAny |= isMeant;
    }
    // An empty list of units ends here too, even when no class was named.
    if (!foundAny) settings["units"].Fail("has no unit " + className);

    Json edited = settings.Raw();
    edited.Set("units", std::move(units));
    // Has to come before the write: if it throws, the file is still as it was.
    CheckStartsTheGame(edited, settingsPath);
    try {
        // A failed write is reported as `FatalError`, the one kind that `Refusing` turns into a
        // message for the user.
        engine::ReplaceFile(settingsPath, edited.Dump(2) + "\n");
    } catch (const std::system_error& error) {
        throw FatalError(error.what());
    }
}

std::vector<std::string> RefreshAdReferences(const std::string& settingsPath) {
    engine::SceneObject outsideAnyScene("Ads");
    content::BuildAdManager(outsideAnyScene, ReadSettings(settingsPath));
    auto& manager = outsideAnyScene.Require<KestrumPlugin::HybridAdManager>();
    manager.RefreshReferences();
    // The names are copied because the units go with the scene object on return.
    std::vector<std::string> names;
    for (const AbstractAd* unit : manager.allAds) names.push_back(unit->Object().name);
    return names;
}

void AddAdCommands(CLI::App& commandLine, std::ostream& out) {
    // Import alone requires a class. Validate and update go over all units when none is given.
    AddCommand(commandLine, "ad-import", "Replaces an ad unit's identifiers by those in its idsPath",
               &AbstractAd::AssignIds)
        .required();
    AddCommand(commandLine, "ad-validate",
               "Imports identifiers for the ad units that have a file and none yet", &AbstractAd::Validate);
    AddCommand(commandLine, "ad-update",
               "Gives ad units the network, format, priority and name of their class",
               &AbstractAd::UpdateScript);

    CLI::App& refresh = *commandLine.add_subcommand(
        "ad-refresh", "Checks the ad units, and lists them as the ad manager finds them");
    // `out` is held by reference and must live until the command line has been parsed.
    refresh.callback([&out, settingsPath = AddSettingsOption(refresh)] {
        Refusing([&] {
            for (const std::string& name : RefreshAdReferences(*settingsPath)) out << name << '\n';
        });
    });
}

}  // namespace author
