#pragma once

#include <string>
#include <vector>

#include "ads/ad_identity.h"
#include "engine/base/format.h"
#include "engine/scene/component.h"

namespace KestrumPlugin {

/// Whether the text has the form of an identifier of either network.
bool IsAdUnitId(std::string_view text);

/// What sets one class of ad unit apart in the steps that they all share.
struct AdUnitKind {
    /// How a unit says that it cannot be initialised.
    enum class Complaint { Error, Note, NoteOrDisabled };

    MediationNetwork network;
    AdType type;
    AdPriority priority;
    Complaint complaint;
    /// The authoring action runs the validation first.
    bool validatesFirst = false;
    /// The remote value that must not be false for the unit to load; empty for none.
    std::string_view remoteSwitch;
};

/// One placement: a network, a format and a priority, with a list of identifiers that it walks as requests
/// fail. Only the ad manager calls it.
class AbstractAd : public engine::Component {
public:
    bool enableThisAd = true;
    /// The identity that the manager files the unit by. `UpdateScript` writes it.
    MediationNetwork mediationNetwork = MediationNetwork::AppLovinMax;
    AdType adType = AdType::Banner;
    AdPriority adPriority = AdPriority::Hi;
    bool debugAd = false;
    float nextAdLoadDelay = 0.1f;
    std::string idsPath;
    std::vector<std::string> adIds;

    /// The unit holds an ad that may be shown.
    bool AdReady = false;
    /// A retry is scheduled or under way. The first load does not set it.
    bool LoadingCycleRunning = false;

    /// A unit that is disabled or has no identifiers stays uninitialised, and refuses every load.
    virtual void InitializeAd();
    virtual void LoadAd() = 0;
    virtual void ShowAd() = 0;
    virtual void HideAd() {}
    virtual void DestroyAd() {}

    // For authoring.

    /// Imports the identifiers of an enabled unit that has a file and no identifiers yet.
    virtual void Validate();
    /// Replaces `adIds` by the identifiers in the file at `idsPath`. Throws `FatalError` if it cannot be
    /// read.
    void AssignIds();
    /// Gives an enabled unit the identity of its class, and names its object after that.
    void UpdateScript();

protected:
    explicit AbstractAd(const AdUnitKind& kind) : kind_(kind) {}

    /// Says why, and changes nothing, when the unit may not load now.
    bool RefusesToLoad() const;
    bool HasIdToTry() const { return Priority < std::ssize(adIds); }
    /// Moves to the next identifier, or from the last to the first; answers false in that case.
    bool AdvanceOrWrap();
    void LoadAgainSoon() { CallLater(nextAdLoadDelay, &AbstractAd::LoadAd); }

    void Log(std::string_view message) const;
    /// {0} {1} {2} are the unit's network, format and priority; the details follow from {3}.
    template <class... Details>
    std::string Describe(std::string_view pattern, const Details&... details) const {
        return engine::FormatPattern(pattern, NameOf(mediationNetwork), NameOf(adType), NameOf(adPriority),
                                     details...);
    }
    template <class... Details>
    void LogAbout(std::string_view pattern, const Details&... details) const {
        if (debugAd && !pattern.empty()) Log(Describe(pattern, details...));
    }

    bool isInit = false;
    /// The index in `adIds` of the identifier being tried.
    int Priority = 0;
    std::string CurrAdId;

private:
    AdUnitKind kind_;
};

}  // namespace KestrumPlugin
