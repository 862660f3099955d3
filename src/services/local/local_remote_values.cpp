/*
 * Publishes the configured values in two stages: a fetch fills `fetched_`, and `Activate` copies
 * it to `active_`, which is what readers see. A failed fetch leaves both as they were.
 * `AnnounceChanges` refreshes `fetched_` alone, so new values still need an `Activate` to be seen.
 */
#include "services/local/local_remote_values.h"

#include <set>

#include "engine/base/saturate.h"

namespace services {
namespace {

using engine::Json;

constexpr float kSecondsToFetch = 0.15f;

/// A value is its text, so `2` and `"2"` are the same. What is no number reads as 0 and false.
RemoteValue InEveryForm(const Json& published) {
    const std::string text = published.AsString() ? *published.AsString() : published.Dump();
    const Json value = Json::Parse(text).value_or(Json());
    // A boolean has a number too: `true` becomes 1 and `false` 0.
    const double number = value.AsNumber().value_or(value.AsBool().value_or(false));
    return {number != 0, value.AsInteger().value_or(engine::Saturate<std::int64_t>(number)), number, text};
}

// With `a` and `b` before, and a changed `b` and a new `c` after, the answer is `a`, `b`, `c`:
// removed, changed and added keys, sorted and each once.
std::vector<std::string> KeysThatDiffer(const RemoteValues::Map& before, const RemoteValues::Map& after) {
    std::set<std::string> keys;
    for (const auto& [key, value] : before) {
        if (!after.contains(key) || after.at(key).text != value.text) keys.insert(key);
    }
    for (const auto& [key, value] : after) {
        if (!before.contains(key)) keys.insert(key);
    }
    return {keys.begin(), keys.end()};
}

}  // namespace

void LocalRemoteValues::Fetch(float /*cacheSeconds*/, engine::Callback<> done) {
    around_.timeline.After(kSecondsToFetch, [this, done] {
        // `done` runs either way; the caller learns of a failure from `LastFetchSucceeded`.
        lastFetchSucceeded_ = IsReachable();
        if (lastFetchSucceeded_) fetched_ = Published();
        done();
    });
}

void LocalRemoteValues::Activate(engine::Callback<const Outcome&> done) {
    around_.timeline.After(0, [this, done] {
        active_ = fetched_;
        done(std::nullopt);
    });
}

void LocalRemoteValues::SetUpdateListener(std::function<void(const Update&)> listener) {
    listener_ = std::move(listener);
}

void LocalRemoteValues::AnnounceChanges() {
    if (!listener_ || !IsReachable()) return;
    // Compares with the last fetch, not with the active values, so the same change is not
    // announced twice.
    const Map before = std::exchange(fetched_, Published());
    const Update update{KeysThatDiffer(before, fetched_)};
    if (!update.keys.empty()) OnServiceThread([&] { listener_(update); });
}

RemoteValues::Map LocalRemoteValues::Published() const {
    Map values;
    for (const auto& [key, value] : around_.conditions.remoteConfig) values[key] = InEveryForm(value);
    return values;
}

}  // namespace services
