#pragma once

#include <string>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/signal.h"
#include "services/ad_position.h"

namespace services {

struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    /// The network that served the ad, and its own name for the placement.
    std::string networkName;
    std::string networkPlacement;
    /// In US dollars.
    double revenue = 0;
};

/// One ad format of the mediation network. Every listener hears about every ad-unit identifier of the format.
class MediatedFormat {
public:
    using Notification = engine::Signal<const AdInfo&>;
    /// With the identifier and the error's message.
    using Failure = engine::Signal<const std::string&, const std::string&>;

    Notification loaded;
    Failure loadFailed;
    Notification clicked;
    Notification revenuePaid;

    virtual ~MediatedFormat() = default;
};

/// App-open, interstitial or rewarded ads.
class FullScreenFormat : public MediatedFormat {
public:
    Notification displayed;
    Failure displayFailed;
    Notification rewardReceived;
    Notification hidden;

    virtual void Load(const std::string& id) = 0;
    virtual bool IsReady(const std::string& id) const = 0;
    virtual void Show(const std::string& id) = 0;
};

/// Banners or medium rectangles. Creating one loads it; it stays hidden until it is shown.
class ViewFormat : public MediatedFormat {
public:
    Notification expanded;
    Notification collapsed;

    virtual void Create(const std::string& id, AdPosition position) = 0;
    virtual void Show(const std::string& id) = 0;
    virtual void Hide(const std::string& id) = 0;
    virtual void Destroy(const std::string& id) = 0;
};

/// The mediation network. It notifies on the main thread, and never from inside a call.
class Mediation : public engine::Ambient<Mediation> {
public:
    /// With whether it succeeded.
    engine::Signal<bool> initialised;

    virtual ~Mediation() = default;

    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
    virtual void Initialise() = 0;

    virtual FullScreenFormat& AppOpen() = 0;
    virtual FullScreenFormat& Interstitial() = 0;
    virtual FullScreenFormat& Rewarded() = 0;
    virtual ViewFormat& Banner() = 0;
    virtual ViewFormat& MRec() = 0;
};

}  // namespace services
