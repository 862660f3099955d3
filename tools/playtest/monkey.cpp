/*
 * Alternates between random play and a sober search for a new run until the time is up. A spree
 * draws its acts from dice seeded by the game's seed, and looks at the cash after each one. The
 * service conditions it sets are kept in one JSON object, which the search for a new run writes
 * out again with the network restored. Whatever mess a spree leaves behind, the driver's taps and
 * waits must get out of it in time.
 */
#include "playtest/monkey.h"

#include <array>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "playtest/autoplay/autoplayer.h"
#include "playtest/state.h"

namespace playtest {
namespace {

using engine::Json;

constexpr float kLongestSpree = 120;
/// For getting from anywhere into a new run.
constexpr double kPatience = 600;
constexpr std::array kFormats{"banner", "mrec", "appOpen", "interstitial", "rewarded"};
/// What a player who only wants the next run would press, the topmost first.
constexpr std::array kWaysOut{"ad.close",       "offline.retry", "notice.close",    "rate.close",
                              "card.close",     "short.close",   "skins.close",     "shop.close",
                              "settings.close", "unlock.skip",   "unlock.continue", "reward.keep",
                              "fail.giveUp"};

class Mischief {
public:
    // The time played so far is added to the seed, so that a later monkey in the same script need
    // not repeat an earlier one, while the same script still plays the same way.
    explicit Mischief(Driver& driver)
        : driver_(driver), dice_(driver.GameSettings().seed + driver.Seconds()) {}

    void Spree(double until) {
        // Looked at between acts only, so the last act may run past the end.
        const double end = std::min(until, driver_.Seconds() + dice_.Range(0.0f, kLongestSpree));
        while (driver_.Seconds() < end) {
            Act();
            const Json cash = *ReadState(driver_).Find("cash");
            // Cash is null while the scene has no player data, and that counts as 0.
            if (cash.AsInteger().value_or(0) < 0) throw Failure("the cash is " + cash.Dump());
        }
    }

    /// The ads stay as broken as they are; only the network comes back.
    void ReachNewRun() {
        services_.Set("network", "wifi");
        // The whole file is replaced and `services_` starts out empty, so conditions that a script
        // laid out before the monkey do not outlast this.
        driver_.WriteDataFile("services.json", services_.Dump());
        // The old run may show a pause button too. The loop therefore also waits for this
        // reference to go empty, which tells that its scene is gone.
        const engine::Ref<engine::SceneObject> oldScene = engine::World::Get().Scene();
        const double deadline = driver_.Seconds() + kPatience;
        while (oldScene || !driver_.CanTap("pause")) {
            if (driver_.Seconds() > deadline) throw Failure("stuck at " + ReadState(driver_).Dump());
            if (!TakeAWayOut()) driver_.Tap(Driver::kOpenTrack);
            // With the two frames of a tap, a round takes 20 frames at 60 a second, so the
            // patience lasts for about 1800 rounds.
            driver_.Wait(0.3);
        }
    }

private:
    bool Chance(float share) { return dice_.Range(0.0f, 1.0f) < share; }
    engine::Vec2 AnyPoint() { return {dice_.Range(0.0f, 1.0f), dice_.Range(0.0f, 1.0f)}; }

    // Each chance is a share of what the lines above it leave over. A button is tapped in 45% of
    // the acts, a wait comes in 0.55 * 0.55, about 30%, and a restart in only about 0.4%.
    void Act() {
        if (Chance(0.45f)) return TapAButton();
        if (Chance(0.55f)) return driver_.Wait(dice_.Range(0.0f, Chance(0.3f) ? 4.0f : 0.4f));
        if (Chance(0.3f)) return driver_.Tap(AnyPoint());
        if (Chance(0.4f)) return driver_.Swipe(AnyPoint(), dice_.Range(-0.7f, 0.7f), dice_.Range(0.0f, 1.0f));
        if (Chance(0.25f)) return Minimise();
        if (Chance(0.3f)) return ChangeServices();
        if (Chance(0.3f)) return driver_.MoveClock(dice_.Range(-5e4f, 1e5f));
        if (Chance(0.1f)) return Restart();
        // Without a pause button this act does nothing and no time passes; Spree() simply draws
        // again.
        if (driver_.CanTap("pause")) Autoplay(driver_, Aim::Win);
    }

    void TapAButton() {
        const auto controls = engine::Ui::Get().ReachableControls();
        if (controls.empty()) return driver_.Frame();
        // Relies on the integer Range() never giving its upper bound. The name is copied, as the
        // loop below outlasts this look at the controls.
        const std::string name = controls[dice_.Range(0, static_cast<int>(controls.size()))].name;
        // Half the videos are watched to their end, or little would ever be paid.
        if (name == "ad.close" && Chance(0.5f)) driver_.Wait(3);
        // Asked anew before each tap, because the wait or the last tap may have taken the button
        // away and Tap() would throw. One time in four it taps again.
        while (driver_.CanTap(name)) {
            driver_.Tap(name);
            if (!Chance(0.25f)) break;
        }
    }

    void Minimise() {
        // No release follows, so half the time the game is minimised with the pointer down.
        if (Chance(0.5f)) driver_.Press(AnyPoint());
        driver_.Frame();
        engine::Engine::Get().SetMinimised(true);
        driver_.Wait(dice_.Range(0.0f, 3.0f));
        engine::Engine::Get().SetMinimised(false);
    }

    void Restart() {
        // The data folder belongs to the driver, so the new game finds the old one's files.
        driver_.Quit();
        driver_.Boot();
    }

    void ChangeServices() {
        services_.Set("network", Chance(0.15f) ? "offline" : "carrier");
        services_.Set("analyticsReady", Chance(0.8f));
        // Drawn apart for each list, so a format may be in both, in one or in neither.
        for (const char* list : {"noFill", "failToShow"}) {
            Json::Array formats;
            for (const char* format : kFormats) {
                if (Chance(0.15f)) formats.emplace_back(format);
            }
            services_.Set(list, std::move(formats));
        }
        services_.Set("remoteConfig", Json::Object{{"Use_Rewarded_MultiAdUnit", Chance(0.8f)},
                                                   {"Use_Interstitial_MultiAdUnit", Chance(0.8f)},
                                                   {"Ad_Manager_Loading_Time", dice_.Range(-1, 3)}});
        driver_.WriteDataFile("services.json", services_.Dump());
    }

    bool TakeAWayOut() {
        // One press at most, after which the caller looks at the screen afresh.
        for (const char* button : kWaysOut) {
            if (!driver_.CanTap(button)) continue;
            driver_.Tap(button);
            return true;
        }
        return false;
    }

    Driver& driver_;
    engine::Dice dice_;
    Json services_;
};

}  // namespace

void Monkey(Driver& driver, double seconds) {
    driver.Boot();
    Mischief mischief(driver);
    const double end = driver.Seconds() + seconds;
    // The end is checked before a spree, not after it, so each spree is followed by the search for
    // a new run, even if that takes longer than `seconds`.
    while (driver.Seconds() < end) {
        mischief.Spree(end);
        mischief.ReachNewRun();
    }
}

}  // namespace playtest
