#include "services/local/local_services.h"

#include "engine/engine.h"
#include "engine/storage/files.h"
#include "services/local/local_analytics.h"
#include "services/local/local_attribution.h"
#include "services/local/local_mediation.h"
#include "services/local/local_remote_values.h"
#include "services/local/local_second_network.h"
#include "services/local/watchdog.h"

namespace services {
namespace {

using engine::PathIn;

constexpr float kSecondsBetweenReads = 0.1f;

class LocalReachability : public Reachability {
public:
    explicit LocalReachability(const Conditions& conditions) : conditions_(conditions) {}

    // Read afresh through the reference, so no copy of the network state can go stale here.
    Network Current() const override { return conditions_.network; }

private:
    const Conditions& conditions_;
};

}  // namespace

// Members are built in the order of declaration and destroyed in reverse. The conditions, timeline
// and screen must stay above `around`, which refers to them, and `around` above everything that is
// built from it, wherever the constructor's list mentions it.
struct LocalServices::StandIns {
    explicit StandIns(const std::string& folder)
        : conditions(PathIn(folder, "services.json")),
          analytics(around, PathIn(folder, "analytics.jsonl")),
          attribution(around, PathIn(folder, "attribution.jsonl")) {}

    ConditionsFile conditions;
    Timeline timeline;
    AdScreen screen;
    Surroundings around{conditions.Current(), timeline, screen};

    LocalAnalytics analytics;
    LocalAttribution attribution;
    LocalRemoteValues remoteValues{around};
    LocalMediation mediation{around};
    LocalSecondNetwork secondNetwork{around};
    LocalReachability reachability{conditions.Current()};
    Watchdog watchdog;
};

LocalServices::LocalServices(const std::string& dataFolder)
    : standIns_(std::make_unique<StandIns>(dataFolder)) {
    engine::Engine::Get().onRealTime.Connect(this, &LocalServices::Advance);
}

// Defined here because `unique_ptr` needs the complete `StandIns` to delete it.
LocalServices::~LocalServices() = default;

std::optional<std::string_view> LocalServices::FullScreenAd() const {
    const auto& ad = standIns_->screen.FullScreen();
    return ad ? std::optional(NameOf(ad->format)) : std::nullopt;
}

void LocalServices::RereadConditions() {
    // A reread on request restarts the countdown too.
    secondsToReread_ = kSecondsBetweenReads;
    if (standIns_->conditions.Reread()) standIns_->remoteValues.AnnounceChanges();
}

void LocalServices::Advance(float realSeconds) {
    secondsToReread_ -= realSeconds;
    // The countdown starts at zero, so the first tick reads the file. A slow tick of 0.35 s causes
    // one read, not three, as the wait restarts at 0.1 s. Reading comes before the timeline, so
    // work due in this tick meets the new conditions.
    if (secondsToReread_ <= 0) RereadConditions();
    standIns_->timeline.Advance(realSeconds);
    standIns_->screen.Advance(realSeconds);
}

}  // namespace services
