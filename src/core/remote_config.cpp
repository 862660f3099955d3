/*
 * Keeps a local copy of the active remote values and answers typed reads from it. After the
 * dependency check, a fetch leads to an activation, and that to a new copy. Updates announced
 * later are activated and copied in the same way, without another call to `Fetch`. Reads never
 * start or await this chain.
 */
#include "core/remote_config.h"

#include "engine/base/log.h"
#include "services/analytics.h"
#include "services/on_main_thread.h"

namespace KestrumPlugin {
namespace {

using services::RemoteValue;
using services::RemoteValues;

constexpr float kNeverFromCache = 0;

template <class Value>
std::string AsText(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) return value ? "True" : "False";
    return engine::Format("{}", value);
}

void LogActivationError(const std::string& error) {
    engine::LogError("Error activating Remote Config values: {}", error);
}

}  // namespace

// `form` points to the member of `RemoteValue` that holds the wanted type, so one body serves all
// four getters. `GetRemoteConfigLong`, for example, passes `&RemoteValue::integer`, and
// `found->second.*form` then reads that member.
template <class Value>
Value RemoteConfig::Read(std::string_view key, Value RemoteValue::*form, Value defaultValue) const {
    const auto found = _remoteConfigValues.find(key);
    if (_isConfigFetched && found != _remoteConfigValues.end()) return found->second.*form;
    engine::LogWarning(
        "Key {0} not found in Remote Config or values not fetched. Returning default value: {1}", key,
        AsText(defaultValue));
    return defaultValue;
}

bool RemoteConfig::GetRemoteConfigBool(std::string_view key, bool defaultValue) const {
    return Read(key, &RemoteValue::boolean, defaultValue);
}

std::int64_t RemoteConfig::GetRemoteConfigLong(std::string_view key, std::int64_t defaultValue) const {
    return Read(key, &RemoteValue::integer, defaultValue);
}

double RemoteConfig::GetRemoteConfigDouble(std::string_view key, double defaultValue) const {
    return Read(key, &RemoteValue::number, defaultValue);
}

std::string RemoteConfig::GetRemoteConfigString(std::string_view key, std::string defaultValue) const {
    return Read(key, &RemoteValue::text, std::move(defaultValue));
}

void RemoteConfig::OnStart() {
    // The answer serves only as the signal to begin: `Fetch` runs whatever the status says.
    services::Analytics::Get().CheckDependencies({this, [this](const auto& /*status*/) { Fetch(); }});
}

void RemoteConfig::OnDestroy() {
    // `isInit` is set only once `Fetch` has installed the listener. A duplicate manager destroyed
    // before that must not clear the listener of the registered one.
    if (isInit) RemoteValues::Get().SetUpdateListener({});
}

void RemoteConfig::Fetch() {
    // The handler is wrapped to run on the main thread, as the values and flags of this class have
    // no lock.
    RemoteValues::Get().SetUpdateListener(services::OnMainThread(this, &RemoteConfig::OnUpdateAnnounced));
    engine::Log("The remote-configuration service is initialised; fetching its values.");
    RemoteValues::Get().Fetch(kNeverFromCache, {this, &RemoteConfig::OnFetched});
    isInit = true;
}

void RemoteConfig::OnFetched() {
    if (!RemoteValues::Get().LastFetchSucceeded()) {
        // The chain ends here without a copy, so readers keep getting their defaults until an
        // announced update is activated.
        return engine::LogWarning("Remote Config fetch failed or no new data was fetched.");
    }
    RemoteValues::Get().Activate({this, &RemoteConfig::OnFetchActivated});
}

void RemoteConfig::OnFetchActivated(const RemoteValues::Outcome& error) {
    if (error) {
        LogActivationError(*error);
    } else {
        engine::Log("Remote Config values fetched and activated.");
    }
    // Even after an error, what the service holds as active is better than nothing.
    TakeOverActiveValues();
}

void RemoteConfig::OnUpdateAnnounced(const RemoteValues::Update& update) {
    if (update.errorCode) return engine::LogError("Error occurred while listening: {0}", *update.errorCode);
    std::string keys;
    // The separator is added only once there is text before it: keys "a" and "b" give "a, b".
    for (const std::string& key : update.keys) keys += keys.empty() ? key : ", " + key;
    engine::Log("Updated keys: {}", keys);
    RemoteValues::Get().Activate({this, &RemoteConfig::OnUpdateActivated});
}

void RemoteConfig::OnUpdateActivated(const RemoteValues::Outcome& error) {
    // Unlike `OnFetchActivated`, an error here leaves the present copy untouched.
    if (error) return LogActivationError(*error);
    engine::Log("Remote Config values updated and activated.");
    TakeOverActiveValues();
}

void RemoteConfig::TakeOverActiveValues() {
    _remoteConfigValues = RemoteValues::Get().ActiveValues();
    _isConfigFetched = true;
}

}  // namespace KestrumPlugin
