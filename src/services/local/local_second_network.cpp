/*
 * Imitates an ad network without leaving the process. Each request is queued on the shared
 * timeline, and its answer is worked out from the conditions in force when it falls due, not when
 * it was asked for. Answers go out through one helper that runs the handler on a service thread
 * and waits for it. Banners report an impression's value when their placed view signals it,
 * whereas an app-open ad reports everything from its single showing.
 */
#include "services/local/local_second_network.h"

#include "engine/base/format.h"
#include "engine/engine.h"

namespace services {
namespace {

constexpr float kSecondsToInitialise = 0.3f;
constexpr float kSecondsToLoad = 0.25f;
constexpr const char* kAdapter = "Local Direct";

// An empty handler costs nothing, not even a thread. Capturing the arguments by reference is sound
// only because `OnServiceThread` joins its thread before it returns.
template <class Handler, class... Args>
void Notify(const Handler& handler, const Args&... args) {
    if (handler) OnServiceThread([&] { handler(args...); });
}

// For an app-open ad, whose format is named "appOpen", the source identifier comes out as
// "direct-appOpen".
AdResponse ResponseFor(AdFormat format, const std::string& id) {
    return {AdResponse::Adapter{kAdapter, engine::Format("direct-{}", NameOf(format))},
            engine::Format("{} served {}", kAdapter, id)};
}

AdValue ValueOf(AdFormat format) {
    return {EarningsOf(format), "USD"};
}

class LocalBannerView final : public BannerView {
public:
    LocalBannerView(Surroundings around, std::string id, AdScreen::View view)
        : around_(around), id_(std::move(id)), format_(view.format), placed_(around.screen, view) {
        // The listener is looked up when the impression happens, so wiring this before `Load` has
        // supplied one does no harm.
        placed_.onImpression = {this, [this] { Notify(listener_.paid, ValueOf(format_)); }};
        Show();
    }

    void Load(Listener listener) override {
        listener_ = std::move(listener);
        around_.timeline.After(kSecondsToLoad, engine::Callback<>{this, &LocalBannerView::FinishLoad});
    }
    void Show() override { placed_.SetWanted(true); }
    void Hide() override { placed_.SetWanted(false); }
    AdResponse Response() const override { return response_; }

private:
    void FinishLoad() {
        // A failed load leaves `response_` as it was and never marks the view as loaded, so
        // nothing new appears.
        if (const auto error = around_.conditions.LoadError(format_, id_))
            return Notify(listener_.loadFailed, *error);
        // Filled in before the listener hears of the load, since its handler may ask for
        // `Response()` straight away.
        response_ = ResponseFor(format_, id_);
        Notify(listener_.loaded);
        // Only once the listener has been heard, so that a view which it hides never flashes up.
        around_.timeline.After(0, engine::Callback<>{this, [this] { placed_.SetLoaded(); }});
    }

    Surroundings around_;
    std::string id_;
    AdFormat format_;
    PlacedView placed_;
    Listener listener_;
    AdResponse response_;
};

class LocalAppOpenAd final : public AppOpenAd {
public:
    LocalAppOpenAd(Surroundings around, std::string id) : around_(around), id_(std::move(id)) {}

    void SetListener(Listener listener) override { listener_ = std::move(listener); }
    bool CanShow() const override { return !isSpent_; }
    AdResponse Response() const override { return ResponseFor(kFormat, id_); }

    void Show() override {
        // The order of the tests matters. The ad is spent by the first attempt even if that fails,
        // and a second attempt stops at the exchange, before it can reach the screen. `CanShow()`
        // is therefore already false when any handler runs.
        const bool isUp = !std::exchange(isSpent_, true) && !around_.conditions.FailsToShow(kFormat, id_) &&
                          around_.screen.Present(
                              {.format = kFormat, .onClose = {this, [this] { Notify(listener_.closed); }}});
        if (!isUp) return Notify(listener_.failedToOpen, std::string("The ad could not be shown."));
        Notify(listener_.impressionRecorded);
        Notify(listener_.paid, ValueOf(kFormat));
    }

private:
    static constexpr AdFormat kFormat = AdFormat::AppOpen;

    Surroundings around_;
    std::string id_;
    Listener listener_;
    bool isSpent_ = false;
};

}  // namespace

LocalSecondNetwork::LocalSecondNetwork(Surroundings around) : around_(around) {
    engine::Engine::Get().onMinimised.Connect(this, &LocalSecondNetwork::OnMinimised);
}

void LocalSecondNetwork::Initialise(std::function<void(const Status&)> done) {
    // A handler that was already waiting means that an answer is queued, and that answer will find
    // the newer handler. Queuing another would only run with nothing to call.
    if (std::exchange(onInitialised_, std::move(done))) return;
    around_.timeline.After(kSecondsToInitialise, [this] {
        Status status;
        // Offline, the status stays empty, which is how a failed initialisation is told.
        if (around_.conditions.IsOnline()) status = Status::value_type{{kAdapter, true}};
        // The member is emptied before the handler runs, so a handler that calls `Initialise`
        // again queues a fresh answer.
        Notify(std::exchange(onInitialised_, {}), status);
    });
}

void LocalSecondNetwork::SetAppStateListener(std::function<void(AppState)> listener) {
    appStateListener_ = std::move(listener);
}

std::unique_ptr<BannerView> LocalSecondNetwork::CreateBannerView(const std::string& id, BannerView::Size size,
                                                                 AdPosition position) {
    const AdFormat format = size == BannerView::Size::Adaptive ? AdFormat::Banner : AdFormat::MRec;
    return std::make_unique<LocalBannerView>(around_, id, AdScreen::View{format, position});
}

void LocalSecondNetwork::LoadAppOpen(const std::string& id, std::function<void(const AppOpenResult&)> done) {
    // The identifier and the handler are kept by value, because the caller's references may be
    // gone a quarter of a second later.
    around_.timeline.After(kSecondsToLoad, [this, id, done = std::move(done)] {
        AppOpenResult result{.error = around_.conditions.LoadError(AdFormat::AppOpen, id)};
        // The result holds either an error or an ad, never both.
        if (!result.error) result.ad = std::make_shared<LocalAppOpenAd>(around_, id);
        Notify(done, result);
    });
}

void LocalSecondNetwork::OnMinimised(bool minimised) {
    Notify(appStateListener_, minimised ? AppState::Background : AppState::Foreground);
}

}  // namespace services
