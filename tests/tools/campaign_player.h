#pragma once

#include <algorithm>

#include "content/screens/upgrade_table.h"
#include "engine/base/format.h"
#include "playtest/autoplay/autoplayer.h"
#include "services/local/local_services.h"
#include "support/engine_test.h"
#include "support/saved_data.h"

/// A player at the start screen, who notes whether a video was ever shown.
class CampaignPlayer : public playtest::Driver, public support::SavedData {
public:
    /// Seconds after which something that is waited for is given up.
    static constexpr double kPatience = 60;

    explicit CampaignPlayer(int level, int startingNumber = 0, int framesPerSecond = 60)
        : Driver({.framesPerSecond = framesPerSecond}) {
        if (level > 1 || startingNumber > 0) {
            WriteDataFile(
                "save.json",
                engine::Format(R"({{"PlayerDataKey": {{"levelsPlayed": {}, "currentNumberLevel": {}}}}})",
                               level - 1, startingNumber));
        }
        onFrame = [this] { sawVideo |= services::LocalServices::Get().FullScreenAd() == "rewarded"; };
        GoToStartScreen();
    }

    template <class T>
    static T& Find() {
        return *engine::World::Get().FindActive<T>();
    }

    /// Declines every offer on the way.
    void GoToStartScreen() {
        const auto arrived = [this] {
            for (const char* button :
                 {"ad.close", "rate.close", "reward.keep", "unlock.skip", "unlock.continue"}) {
                if (CanTap(button)) Tap(button);
            }
            return RunOutcome() == playtest::Outcome::None && CanTap("shop");
        };
        if (!WaitUntil(arrived, kPatience)) throw playtest::Failure("the start screen does not come");
    }

    playtest::Outcome Play(playtest::Aim aim) {
        Autoplay(*this, aim);
        return RunOutcome();
    }

    void TapWhenThere(const char* button) {
        WaitUntil([&] { return CanTap(button); }, kPatience);
        Tap(button);
    }

    /// Buys the cheaper upgrade for as long as the cash lasts, and answers how many that made.
    int BuyUpgrades() {
        const auto& rows = content::UpgradeTable::Get().rows;
        const auto& saved = Player();
        for (int bought = 0;; ++bought) {
            const int numberPrice = rows.at(saved.currentNumberLevel + 1).increaseNumberPrice.value;
            const int incomePrice = rows.at(saved.currentIncomeLevel + 1).increaseIncomePrice.value;
            if (std::min(numberPrice, incomePrice) > Cash()) return bought;
            Tap(numberPrice <= incomePrice ? "upgrade.number" : "upgrade.income");
        }
    }

    bool sawVideo = false;
    support::LogCapture log;
};
