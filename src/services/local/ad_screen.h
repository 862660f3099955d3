#pragma once

#include <optional>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/signal.h"
#include "services/ad_position.h"
#include "services/local/ad_format.h"

namespace services {

/// The stand-in ads that are on screen. It keeps their time and covers the game; whoever draws them follows
/// it.
class AdScreen : public engine::Ambient<AdScreen>, public engine::Tracked {
public:
    static constexpr float kSecondsToReward = 3;
    static constexpr float kSecondsToClose = 1;

    /// A banner or a medium rectangle.
    struct View {
        AdFormat format;
        AdPosition position;
        bool operator==(const View&) const = default;
    };
    struct FullScreenAd {
        AdFormat format;
        engine::Callback<> onReward;
        engine::Callback<> onClose;
        float secondsShown = 0;

        /// A rewarded video can be closed at any time.
        bool CanClose() const { return format == AdFormat::Rewarded || secondsShown >= kSecondsToClose; }
        bool HasPaid() const { return format == AdFormat::Rewarded && secondsShown >= kSecondsToReward; }
    };

    /// After any change, and in every frame in which a full-screen ad plays.
    engine::Signal<> onChanged;

    const std::vector<View>& Views() const { return views_; }
    void Add(View view);
    void Remove(View view);

    const std::optional<FullScreenAd>& FullScreen() const { return fullScreen_; }
    /// Answers false when another is up already.
    bool Present(FullScreenAd ad);
    /// Does nothing unless the ad can be closed yet.
    void Close();
    /// Plays the full-screen ad on, unless the window is minimised.
    void Advance(float realSeconds);

private:
    std::vector<View> views_;
    std::optional<FullScreenAd> fullScreen_;
};

/// Keeps one view on the screen for as long as it is both loaded and wanted, and no longer than it lives.
class PlacedView {
public:
    PlacedView(AdScreen& screen, AdScreen::View view) : screen_(screen), view_(view) {}
    PlacedView(const PlacedView&) = delete;
    ~PlacedView() { Set(false, false); }

    /// Runs when the view first appears, which is when it earns.
    engine::Callback<> onImpression;

    void SetLoaded() { Set(true, wanted_); }
    void SetWanted(bool wanted) { Set(loaded_, wanted); }

private:
    void Set(bool loaded, bool wanted);

    engine::Ref<AdScreen> screen_;
    AdScreen::View view_;
    bool loaded_ = false;
    bool wanted_ = false;
};

}  // namespace services
