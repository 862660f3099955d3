#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"

namespace services {

/// One remote value, in each of the forms it can be read in.
struct RemoteValue {
    bool boolean = false;
    std::int64_t integer = 0;
    double number = 0;
    std::string text;
};

/// The remote-configuration service. Values are fetched, and take effect when they are activated. Completions
/// arrive on the main thread.
class RemoteValues : public engine::Ambient<RemoteValues> {
public:
    using Map = std::map<std::string, RemoteValue, std::less<>>;
    /// The error's text; nothing after a success.
    using Outcome = std::optional<std::string>;
    struct Update {
        std::vector<std::string> keys;
        std::optional<int> errorCode;
    };

    virtual ~RemoteValues() = default;

    virtual void Fetch(float cacheSeconds, engine::Callback<> done) = 0;
    virtual bool LastFetchSucceeded() const = 0;
    virtual void Activate(engine::Callback<const Outcome&> done) = 0;
    virtual Map ActiveValues() const = 0;
    /// Hears, on a thread of the service's own, that newer values have been fetched. An empty one removes it.
    virtual void SetUpdateListener(std::function<void(const Update&)> listener) = 0;
};

}  // namespace services
