#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/ambient.h"
#include "engine/base/ref.h"
#include "services/ad_position.h"

namespace services {

/// What the second network knows about an ad it has loaded.
struct AdResponse {
    struct Adapter {
        std::string sourceName;
        std::string sourceId;
    };

    /// The one that served the ad.
    std::optional<Adapter> adapter;
    /// For the log.
    std::string text;
};

struct AdValue {
    /// In millionths of the currency's unit.
    std::int64_t micros = 0;
    std::string currencyCode;
};

/// A banner or a medium rectangle. It appears when it has loaded, unless it is hidden, and goes with this
/// object.
class BannerView : public engine::Tracked {
public:
    /// The adaptive banner is as wide as the screen.
    enum class Size { Adaptive, MediumRectangle };
    struct Listener {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> loadFailed;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~BannerView() = default;

    virtual void Load(Listener listener) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Empty until an ad has loaded.
    virtual AdResponse Response() const = 0;
};

/// A loaded app-open ad, good for one showing. It reports nothing once it is released.
class AppOpenAd : public engine::Tracked {
public:
    struct Listener {
        std::function<void()> closed;
        std::function<void()> impressionRecorded;
        std::function<void(const std::string& error)> failedToOpen;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~AppOpenAd() = default;

    virtual void SetListener(Listener listener) = 0;
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    virtual AdResponse Response() const = 0;
};

enum class AppState { Background, Foreground };

/// The second ad network. It calls every handler, those of its ads too, on a thread of its own.
class SecondNetwork : public engine::Ambient<SecondNetwork> {
public:
    /// Whether each adapter is ready, by its name; nothing when the initialisation failed.
    using Status = std::optional<std::map<std::string, bool>>;
    struct AppOpenResult {
        std::shared_ptr<AppOpenAd> ad;
        std::optional<std::string> error;
    };

    virtual ~SecondNetwork() = default;

    virtual void Initialise(std::function<void(const Status&)> done) = 0;
    /// An empty listener removes it.
    virtual void SetAppStateListener(std::function<void(AppState)> listener) = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& id, BannerView::Size size,
                                                         AdPosition position) = 0;
    virtual void LoadAppOpen(const std::string& id, std::function<void(const AppOpenResult&)> done) = 0;
};

}  // namespace services
