/*
 * Holds what the kinds of ad have in common: filling the list of identifiers, deciding whether an
 * ad may load, and stepping through the list. UpdateScript copies network, type and priority from
 * kind_ and may first read the identifiers from a file. InitializeAd sets isInit only for an
 * enabled ad with a list that is not empty, and RefusesToLoad turns down an ad without it.
 */
#include "ads/abstract_ad.h"

#include <sstream>

#include "core/internet_checker.h"
#include "core/remote_config.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace KestrumPlugin {
namespace {

constexpr std::size_t kMediationIdLength = 16;
constexpr std::size_t kSecondNetworkIdLength = 38;

std::string Trimmed(const std::string& line) {
    constexpr const char* kWhiteSpace = " \t\r\v\f";
    const std::size_t first = line.find_first_not_of(kWhiteSpace);
    // A line of nothing but white space gives an empty string. For "  ab " the first index is 2
    // and the last 3, so two characters are kept.
    return first == std::string::npos ? ""
                                      : line.substr(first, line.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

// At the first length any characters pass; the longer one must also contain the marker.
bool IsAdUnitId(std::string_view text) {
    return text.size() == kMediationIdLength ||
           (text.size() == kSecondNetworkIdLength && text.find("ca-app-pub") != std::string_view::npos);
}

void AbstractAd::InitializeAd() {
    using enum AdUnitKind::Complaint;
    if (enableThisAd && !adIds.empty()) {
        // The branches below differ only in how loudly they complain: kind_ decides between a note
        // and an error.
        isInit = true;
    } else if (kind_.complaint == NoteOrDisabled) {
        engine::Log("{}", Describe("{0} {1} {2} ID's List Is Empty Or Ad Is Disabled"));
    } else if (kind_.complaint == Note) {
        engine::Log("{}", Describe("{0} {1} {2} ID's List Is Empty"));
    } else {
        engine::LogError("{}", Describe("{0} {1} {2} ID's List Is Empty"));
    }
}

bool AbstractAd::RefusesToLoad() const {
    // The first reason that applies is the one logged, and the later checks are not made. A kind
    // with an empty remoteSwitch skips the remote configuration.
    if (!kind_.remoteSwitch.empty() &&
        !RemoteConfig::Instance().GetRemoteConfigBool(kind_.remoteSwitch, true)) {
        Log(engine::Format("{0} {1} {2} Can Not Load Due to Remote Config.", NameOf(adType),
                           NameOf(mediationNetwork), NameOf(adPriority)));
    } else if (!isInit) {
        LogAbout("{0} {1} {2} Load Called But This Ad Is Not Initialized.");
    } else if (!InternetChecker::Instance().IsInternetAvailable()) {
        LogAbout("{0} {1} {2} Load Called But Internet Not Available");
    } else {
        return false;
    }
    return true;
}

bool AbstractAd::AdvanceOrWrap() {
    ++Priority;
    if (!HasIdToTry()) Priority = 0;
    // True while there is a further identifier to try. False means that the list ran out and
    // Priority is back at 0.
    return Priority != 0;
}

void AbstractAd::Log(std::string_view message) const {
    if (debugAd) engine::Log("{}", message);
}

void AbstractAd::Validate() {
    // A list that already has entries is kept, and the file is not read.
    if (enableThisAd && !idsPath.empty() && adIds.empty()) AssignIds();
}

void AbstractAd::AssignIds() {
    // Cleared before reading, so a file that cannot be read leaves the list empty as well as
    // throwing.
    adIds.clear();
    const engine::FileContent file = engine::ReadFile(idsPath);
    if (!file.bytes) throw engine::FatalError(engine::Format("cannot read the identifiers in {}", idsPath));
    std::istringstream lines(*file.bytes);
    for (std::string line; std::getline(lines, line);) {
        // Trimming would drop the carriage return too, but the log line below prints the line
        // untrimmed.
        if (line.ends_with('\r')) line.pop_back();
        // Blank lines and other text are skipped without a word, so the file may hold more than
        // identifiers.
        if (!IsAdUnitId(Trimmed(line))) continue;
        engine::Log("Banner ID Added To List : {}", line);
        adIds.push_back(Trimmed(line));
    }
}

void AbstractAd::UpdateScript() {
    if (kind_.validatesFirst) Validate();
    // A disabled ad keeps its old name and fields.
    if (!enableThisAd) return;
    mediationNetwork = kind_.network;
    adType = kind_.type;
    adPriority = kind_.priority;
    // Depends on the priority assigned just above: None leaves the third part out of the name.
    Object().name = Describe(adPriority == AdPriority::None ? "{0}_{1}" : "{0}_{1}_{2}");
}

}  // namespace KestrumPlugin
