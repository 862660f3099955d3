/*
 * Builds the ad manager and its units from the authored settings, and rejects settings that don't
 * fit together. Each entry becomes a child object: its class picks the component, then the common
 * fields are read, then those of its particular class. The unit's role is worked out from the
 * fields just read, and the manager's set of roles is checked for doubles and gaps. Checking and
 * real use share this one path, so they accept the same settings.
 */
#include "content/boot/ad_settings.h"

#include <set>

#include "ads/hybrid_ad_manager.h"
#include "ads/units/ad_units.h"

namespace content {
namespace {

using namespace KestrumPlugin;
using engine::AssetNode;
using engine::SceneObject;
using services::AdPosition;

// Spelled just as RoleOf puts them together. A changed enum name has to be changed here as well.
constexpr const char* kRequiredRoles[] = {"Banner Admob",     "Banner AppLovinMax", "MREC Admob",
                                          "MREC AppLovinMax", "Interstitial Hi",    "Interstitial Lo",
                                          "RewardedVideo Hi", "RewardedVideo Lo"};

/// What the manager files the unit under.
std::string RoleOf(const AbstractAd& unit) {
    // Banners and rectangles are told apart by network, the other types by priority. Two
    // interstitials of priority Hi therefore share the role "Interstitial Hi" even if their
    // networks differ.
    const bool isView = unit.adType == AdType::Banner || unit.adType == AdType::MREC;
    return engine::Format("{} {}", NameOf(unit.adType),
                          isView ? NameOf(unit.mediationNetwork) : NameOf(unit.adPriority));
}

template <class Enum>
void ReadNamed(const std::optional<AssetNode>& node, Enum& target, Enum last) {
    // An absent key leaves the default that the unit was built with.
    if (!node) return;
    // Values are tried from 0 up to the last one, so the enum must have no gaps and the caller
    // must pass its final member. A member added after that one would be refused as unknown. The
    // target itself serves as the trial value and holds the match on return.
    for (int value = 0; value <= static_cast<int>(last); ++value) {
        target = static_cast<Enum>(value);
        if (NameOf(target) == node->String()) return;
    }
    node->Fail("is not a known name");
}

void ReadFlag(const AssetNode& entry, std::string_view key, bool& target) {
    if (const auto node = entry.Find(key)) target = node->Bool();
}

void ReadPosition(const AssetNode& entry, AdPosition& target) {
    ReadNamed(entry.Find("position"), target, AdPosition::Bottom);
}

const std::string& ReadId(const AssetNode& node) {
    if (!IsAdUnitId(node.String())) node.Fail("is not in the form of an ad-unit identifier");
    return node.String();
}

void ReadCommonFields(const AssetNode& entry, AbstractAd& unit) {
    ReadFlag(entry, "enableThisAd", unit.enableThisAd);
    ReadFlag(entry, "debugAd", unit.debugAd);
    ReadNamed(entry.Find("mediationNetwork"), unit.mediationNetwork, MediationNetwork::AppLovinMax);
    ReadNamed(entry.Find("adType"), unit.adType, AdType::Other);
    ReadNamed(entry.Find("adPriority"), unit.adPriority, AdPriority::None);
    if (const auto node = entry.Find("name")) unit.Object().name = node->String();
    if (const auto node = entry.Find("nextAdLoadDelay")) unit.nextAdLoadDelay = node->Float(0);
    if (const auto node = entry.Find("idsPath")) unit.idsPath = node->String();
    // The order in the file is kept. SecondNetworkViewAd indexes this list with Priority, so the
    // first identifier is the one it prefers.
    for (const AssetNode& id : entry["adIds"].Items()) unit.adIds.push_back(ReadId(id));
}

// These tests are not exclusive: a view of the second network is also a SecondNetworkAd, and gets
// its test settings from the first and its position from the second.
void ReadOwnFields(const AssetNode& entry, const SceneObject& object) {
    if (auto* unit = object.Get<SecondNetworkAd>()) {
        ReadFlag(entry, "isTestAd", unit->isTestAd);
        unit->TestID = ReadId(entry["TestID"]);
    }
    if (auto* unit = object.Get<SecondNetworkViewAd>()) ReadPosition(entry, unit->adPosition);
    if (auto* unit = object.Get<AdMobMRec>()) ReadFlag(entry, "selfShowOnLoad", unit->selfShowOnLoad);
    if (auto* unit = object.Get<MaxBanner>()) {
        ReadPosition(entry, unit->bannerPosition);
        ReadFlag(entry, "selfShowOnLoad", unit->selfShowOnLoad);
    }
    if (auto* unit = object.Get<MaxMRec>()) {
        ReadPosition(entry, unit->adViewPosition);
        ReadFlag(entry, "selfShowOnLoad", unit->selfShowOnLoad);
    }
}

}  // namespace

AbstractAd& AddAuthoredAdUnit(SceneObject& parent, const AssetNode& entry) {
    // The list covers the keys of all classes together. A key that is known but belongs to another
    // class, such as a position on a unit that has none, passes here and is then not read.
    entry.AllowOnly({"class", "name", "enableThisAd", "mediationNetwork", "adType", "adPriority", "debugAd",
                     "nextAdLoadDelay", "idsPath", "adIds", "isTestAd", "TestID", "position",
                     "selfShowOnLoad"});
    const std::string& className = entry["class"].String();
    AbstractAd* unit = AddAdUnit(parent.AddChild(className), className);
    if (!unit) entry["class"].Fail("is not the class of an ad unit");
    // This may replace the object's name, which until now is that of the class.
    ReadCommonFields(entry, *unit);
    ReadOwnFields(entry, unit->Object());
    return *unit;
}

void BuildAdManager(SceneObject& object, const AssetNode& settings) {
    settings.AllowOnly({"debug", "testDeviceIds", "units"});
    auto& manager = object.Add<HybridAdManager>();
    ReadFlag(settings, "debug", manager.debug);
    for (const AssetNode& id : settings["testDeviceIds"].Items())
        manager.testDeviceIds.push_back(id.String());

    std::set<std::string> roles;
    for (const AssetNode& entry : settings["units"].Items()) {
        AbstractAd& unit = AddAuthoredAdUnit(object, entry);
        // The role can be told only after the unit's fields have been read. The enable flag plays
        // no part in it, so a unit that is switched off still fills its role.
        if (!roles.insert(RoleOf(unit)).second) entry.Fail("is a second unit for " + RoleOf(unit));
        manager.allAds.emplace_back(unit);
    }
    // Roles outside the list are optional.
    for (const std::string role : kRequiredRoles) {
        if (!roles.contains(role)) settings["units"].Fail("has no unit for " + role);
    }
}

void CheckAdSettings(const AssetNode& settings) {
    // The units are built for real on an object of no scene, which is discarded on return. What
    // matters is whether the building throws.
    SceneObject outsideAnyScene("Ads");
    BuildAdManager(outsideAnyScene, settings);
}

}  // namespace content
