#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/singelton.h"
#include "services/remote_values.h"

namespace KestrumPlugin {

/// Tuning values that can change without a new release. Nothing waits for them: a reader that comes too
/// early, or asks for a missing key, gets its own default back, with a warning.
class RemoteConfig : public Singelton<RemoteConfig> {
public:
    bool GetRemoteConfigBool(std::string_view key, bool defaultValue) const;
    std::int64_t GetRemoteConfigLong(std::string_view key, std::int64_t defaultValue) const;
    double GetRemoteConfigDouble(std::string_view key, double defaultValue) const;
    std::string GetRemoteConfigString(std::string_view key, std::string defaultValue) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    template <class Value>
    Value Read(std::string_view key, Value services::RemoteValue::*form, Value defaultValue) const;

    void Fetch();
    void OnFetched();
    void OnFetchActivated(const services::RemoteValues::Outcome& error);
    void OnUpdateAnnounced(const services::RemoteValues::Update& update);
    void OnUpdateActivated(const services::RemoteValues::Outcome& error);
    void TakeOverActiveValues();

    services::RemoteValues::Map _remoteConfigValues;
    bool _isConfigFetched = false;
    bool isInit = false;
};

}  // namespace KestrumPlugin
