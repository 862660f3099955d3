/*
 * Serves ads from timers and `AdScreen`, and reports back through signals. A full-screen ad goes
 * from loading to ready and is used up by one showing; a view is created, loads, and appears once
 * it is also wanted. Whether a request fills is decided when its load ends, not when it is made.
 */
#include "services/local/local_mediation.h"

#include "engine/base/log.h"

namespace services {
namespace {

constexpr float kSecondsToInitialise = 0.4f;
constexpr float kSecondsToLoad = 0.25f;

AdInfo InfoOf(AdFormat format, const std::string& id) {
    // Earnings are in millionths, so a rewarded ad at 15,000 gives a revenue of 0.015.
    return {.adUnitId = id,
            .adFormat = std::string(NameOf(format)),
            .networkName = "Local Exchange",
            .networkPlacement = engine::Format("local-{}", NameOf(format)),
            .revenue = EarningsOf(format) / 1e6};
}

}  // namespace

void LocalFullScreenFormat::Load(const std::string& id) {
    if (loading_.insert(id).second) around_.timeline.After(kSecondsToLoad, [this, id] { FinishLoad(id); });
}

void LocalFullScreenFormat::FinishLoad(const std::string& id) {
    // Erased first, so a handler of either signal may call `Load` for the same identifier again.
    loading_.erase(id);
    if (const auto error = around_.conditions.LoadError(format_, id)) return loadFailed.Emit(id, *error);
    ready_.insert(id);
    loaded.Emit(InfoOf(format_, id));
}

void LocalFullScreenFormat::Show(const std::string& id) {
    const AdInfo info = InfoOf(format_, id);
    // The order matters: the ad is used up even if showing fails, and `Present` is reached only by
    // an ad that was ready and is not set to fail.
    const bool isUp = ready_.erase(id) > 0 && !around_.conditions.FailsToShow(format_, id) &&
                      around_.screen.Present({.format = format_,
                                              .onReward = {this, [this, info] { rewardReceived.Emit(info); }},
                                              .onClose = {this, [this, info] { hidden.Emit(info); }}});
    // Left to the timeline, so that `Show` returns before the outcome is announced.
    around_.timeline.After(0, [this, info, isUp] {
        if (!isUp) return displayFailed.Emit(info.adUnitId, "The ad could not be shown.");
        displayed.Emit(info);
        revenuePaid.Emit(info);
    });
}

void LocalViewFormat::Create(const std::string& id, AdPosition position) {
    // `try_emplace` would keep a view that is already there. Erasing it also takes it off the
    // screen.
    views_.erase(id);
    PlacedView& view =
        views_.try_emplace(id, around_.screen, AdScreen::View{format_, position}).first->second;
    const auto pay = [this, id] { revenuePaid.Emit(InfoOf(format_, id)); };
    view.onImpression = {this, [this, pay] { around_.timeline.After(0, pay); }};
    around_.timeline.After(kSecondsToLoad, [this, id] { FinishLoad(id); });
}

void LocalViewFormat::FinishLoad(const std::string& id) {
    if (!views_.contains(id)) return;
    if (const auto error = around_.conditions.LoadError(format_, id)) return loadFailed.Emit(id, *error);
    views_.at(id).SetLoaded();
    loaded.Emit(InfoOf(format_, id));
}

void LocalViewFormat::SetWanted(const std::string& id, bool wanted) {
    if (views_.contains(id)) views_.at(id).SetWanted(wanted);
}

void LocalMediation::SetTestDevices(const std::vector<std::string>& advertisingIds) {
    engine::Log("The mediation network knows of {} test devices.", advertisingIds.size());
}

void LocalMediation::Initialise() {
    // Calls made while a start is under way are dropped; once it has answered, another may begin.
    if (std::exchange(isStarting_, true)) return;
    around_.timeline.After(kSecondsToInitialise, [this] {
        isStarting_ = false;
        initialised.Emit(around_.conditions.IsOnline());
    });
}

}  // namespace services
