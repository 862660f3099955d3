#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/storage/files.h"
#include "services/local/ad_format.h"
#include "services/reachability.h"

namespace services {

/// How the stand-ins behave: the content of `services.json`.
struct Conditions {
    Network network = Network::LocalArea;
    bool analyticsReady = true;
    /// Ad-unit identifiers, or the names of whole formats.
    std::vector<std::string> noFill;
    std::vector<std::string> failToShow;
    engine::Json::Object remoteConfig;

    /// Throws `FatalError` with the reason when the text is malformed. An unknown member only gives a
    /// warning.
    static Conditions Parse(std::string_view text);

    bool IsOnline() const { return network != Network::NotReachable; }
    /// Why a request for this ad fails; nothing when it fills.
    std::optional<std::string> LoadError(AdFormat format, const std::string& id) const;
    bool FailsToShow(AdFormat format, const std::string& id) const;
};

/// Follows `services.json`, reading it only when it may have changed. No file means the defaults; a malformed
/// or unreadable one, such as no regular file or one too large, gives one warning, and the last good values
/// stay.
class ConditionsFile {
public:
    explicit ConditionsFile(std::string path);

    const Conditions& Current() const { return conditions_; }
    /// Answers whether it took over new values. It reads nothing while the file stays the same.
    bool Reread();

private:
    std::string path_;
    engine::FileWatch watch_;
    Conditions conditions_;
    std::string text_;
    /// Why the file could not be read last time.
    std::string problem_;
};

}  // namespace services
