#include "services/local/conditions.h"

#include <algorithm>

#include "engine/base/asset_node.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace services {
namespace {

using engine::AssetNode;

constexpr std::string_view kMembers[] = {"network", "analyticsReady", "noFill", "failToShow", "remoteConfig"};

Network ReadNetwork(const AssetNode& node) {
    if (node.String() == "wifi") return Network::LocalArea;
    if (node.String() == "carrier") return Network::Carrier;
    if (node.String() == "offline") return Network::NotReachable;
    node.Fail("must be wifi, carrier or offline");
}

std::vector<std::string> ReadList(const AssetNode& node) {
    std::vector<std::string> list;
    for (const AssetNode& item : node.Items()) list.push_back(item.String());
    return list;
}

void WarnOfUnknownMembers(const AssetNode& root) {
    for (const std::string& key : root.Keys()) {
        if (std::ranges::count(kMembers, key) == 0)
            engine::LogWarning("services.json: the unknown member \"{}\" is ignored.", key);
    }
}

// An entry matches by identifier or by format, so "banner" in the list covers every banner, while
// an identifier covers that ad unit alone.
bool Names(const std::vector<std::string>& list, AdFormat format, const std::string& id) {
    return std::ranges::any_of(list,
                               [&](const std::string& name) { return name == id || name == NameOf(format); });
}

}  // namespace

Conditions Conditions::Parse(std::string_view text) {
    const AssetNode root = AssetNode::Parse(text, "services.json");
    Conditions conditions;
    // Members that are absent keep their defaults, so `{}` parses to a plain `Conditions`.
    if (const auto node = root.Find("network")) conditions.network = ReadNetwork(*node);
    if (const auto node = root.Find("analyticsReady")) conditions.analyticsReady = node->Bool();
    if (const auto node = root.Find("noFill")) conditions.noFill = ReadList(*node);
    if (const auto node = root.Find("failToShow")) conditions.failToShow = ReadList(*node);
    if (const auto node = root.Find("remoteConfig")) {
        for (const std::string& key : node->Keys())
            conditions.remoteConfig.emplace_back(key, (*node)[key].Raw());
    }
    WarnOfUnknownMembers(root);
    return conditions;
}

std::optional<std::string> Conditions::LoadError(AdFormat format, const std::string& id) const {
    if (!IsOnline()) return "No network.";
    if (Names(noFill, format, id)) return "No fill.";
    return std::nullopt;
}

bool Conditions::FailsToShow(AdFormat format, const std::string& id) const {
    return Names(failToShow, format, id);
}

// The text `{}` stands for the default conditions, so a file that is missing at the start counts
// as unchanged.
ConditionsFile::ConditionsFile(std::string path) : path_(path), watch_(std::move(path)), text_("{}") {
    Reread();
}

bool ConditionsFile::Reread() {
    if (!watch_.MayHaveChanged()) return false;
    engine::FileContent file = engine::ReadFile(path_);
    // No bytes and no problem means that there is no file; only a real read failure ends here.
    if (!file.bytes && !file.problem.empty()) {
        if (std::exchange(problem_, file.problem) != file.problem)
            engine::LogWarning("{} cannot be read ({}); the last good values stay.", path_, file.problem);
        return false;
    }
    // Cleared so that the same problem gives a new warning if it comes back later.
    problem_.clear();
    // A recent file is read again and again, so only new content counts.
    if (!file.bytes) file.bytes = "{}";
    if (*file.bytes == text_) return false;
    // Stored before parsing, so malformed text is reported once and not parsed again until it
    // changes.
    text_ = std::move(*file.bytes);
    try {
        conditions_ = Conditions::Parse(text_);
        return true;
    } catch (const engine::FatalError& error) {
        engine::LogWarning("{} (the last good values stay)", error.what());
        return false;
    }
}

}  // namespace services
