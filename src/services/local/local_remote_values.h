#pragma once

#include "services/local/surroundings.h"
#include "services/remote_values.h"

namespace services {

/// Stands in for the remote-configuration service, whose values are those of `services.json`. It keeps no
/// cache, and cannot be reached offline or while the analytics service is unavailable.
class LocalRemoteValues : public RemoteValues {
public:
    explicit LocalRemoteValues(Surroundings around) : around_(around) {}

    void Fetch(float cacheSeconds, engine::Callback<> done) override;
    bool LastFetchSucceeded() const override { return lastFetchSucceeded_; }
    void Activate(engine::Callback<const Outcome&> done) override;
    Map ActiveValues() const override { return active_; }
    void SetUpdateListener(std::function<void(const Update&)> listener) override;

    /// Fetches the values and tells the listener, if they differ from those fetched last.
    void AnnounceChanges();

private:
    bool IsReachable() const { return around_.conditions.IsOnline() && around_.conditions.analyticsReady; }
    Map Published() const;

    Surroundings around_;
    bool lastFetchSucceeded_ = false;
    Map fetched_;
    Map active_;
    std::function<void(const Update&)> listener_;
};

}  // namespace services
