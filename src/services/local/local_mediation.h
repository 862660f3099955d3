#pragma once

#include <map>
#include <set>

#include "services/local/surroundings.h"
#include "services/mediation.h"

namespace services {

// An identifier sits in `loading_` while its request is out, and in `ready_` from a successful
// load until `Show` uses it up.
class LocalFullScreenFormat : public FullScreenFormat, public engine::Tracked {
public:
    LocalFullScreenFormat(Surroundings around, AdFormat format) : around_(around), format_(format) {}

    /// A request that is already out is not made twice.
    void Load(const std::string& id) override;
    bool IsReady(const std::string& id) const override { return ready_.contains(id); }
    void Show(const std::string& id) override;

private:
    void FinishLoad(const std::string& id);

    Surroundings around_;
    AdFormat format_;
    std::set<std::string> loading_;
    std::set<std::string> ready_;
};

// A view appears once it has loaded and been asked for, in either order. Showing, hiding or
// destroying an identifier that was not created does nothing.
class LocalViewFormat : public ViewFormat, public engine::Tracked {
public:
    LocalViewFormat(Surroundings around, AdFormat format) : around_(around), format_(format) {}

    void Create(const std::string& id, AdPosition position) override;
    void Show(const std::string& id) override { SetWanted(id, true); }
    void Hide(const std::string& id) override { SetWanted(id, false); }
    void Destroy(const std::string& id) override { views_.erase(id); }

private:
    void FinishLoad(const std::string& id);
    void SetWanted(const std::string& id, bool wanted);

    Surroundings around_;
    AdFormat format_;
    // A `PlacedView` cannot be copied or moved, so it is built in place, and erasing an entry
    // takes the view off the screen.
    std::map<std::string, PlacedView> views_;
};

/// Stands in for the mediation network. Every ad it serves is a test ad, whatever the device.
class LocalMediation : public Mediation {
public:
    explicit LocalMediation(Surroundings around) : around_(around) {}

    void SetTestDevices(const std::vector<std::string>& advertisingIds) override;
    void Initialise() override;

    FullScreenFormat& AppOpen() override { return appOpen_; }
    FullScreenFormat& Interstitial() override { return interstitial_; }
    FullScreenFormat& Rewarded() override { return rewarded_; }
    ViewFormat& Banner() override { return banner_; }
    ViewFormat& MRec() override { return mrec_; }

private:
    // Declared before the formats, whose initialisers read it.
    Surroundings around_;
    bool isStarting_ = false;
    LocalFullScreenFormat appOpen_{around_, AdFormat::AppOpen};
    LocalFullScreenFormat interstitial_{around_, AdFormat::Interstitial};
    LocalFullScreenFormat rewarded_{around_, AdFormat::Rewarded};
    LocalViewFormat banner_{around_, AdFormat::Banner};
    LocalViewFormat mrec_{around_, AdFormat::MRec};
};

}  // namespace services
