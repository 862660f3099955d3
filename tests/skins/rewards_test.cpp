/*
 * Takes free items through claim, rewarded video and cooldown, and checks what they grant and
 * which changes they report. The fixture wires each item to its own button, panels and countdown,
 * and collects the reports in one list, so that their order counts too. Two clocks matter: the
 * device's local time, which a test moves by hand, and the engine's frames. A test moves both when
 * the countdown itself has to notice the end.
 */
#include "kit/ad_not_available_panel.h"
#include "kit/ui_animations.h"
#include "skins/shop/ui_add_cards_button.h"
#include "skins/shop/ui_free_item.h"
#include "skins/timers/ui_time_tick_system.h"
#include "skins/timers/ui_timer_panel_new.h"
#include "support/managers_test.h"

namespace {

using testing::ElementsAre;

constexpr int kCooldown = 60;

class RewardsTest : public support::ManagersTest {
protected:
    RewardsTest() {
        cash.Amount = 50;
        Scene().AddChild("Ticks").Add<UITimeTickSystem>().StartTimeTickSystem();
        Wire(item);
    }

    /// On an object that holds a countdown of its own.
    void Wire(UIFreeItem& freeItem) {
        freeItem.Object().Require<UITimerPanelNew>()._timeDuration = kCooldown;
        freeItem._freeItemSO = &offer;
        freeItem._claimButton = Part<engine::Button>();
        freeItem._packNotAvailablePanel = Part<engine::Image>();
        freeItem._nothingToGrantPanel = Scene().AddChild("Owned");
        freeItem._nothingToGrantPanel->SetActive(false);
        freeItem._labelUIAnimationsHandler = Part<UIAnimationsHandler>();
        freeItem._cashCollectionParticle = Part<engine::ParticleImage>();
        freeItem._adNotAvailablePanel = Part<AdNotAvailablePanel>();
        freeItem._adNotAvailablePanel->SetEnabled(false);
        freeItem.OnItemAvailable.Connect(this, [this](int change) { reports.push_back(change); });
    }

    // Each call makes a new child object, so two wired items never share a part.
    template <class T>
    T& Part() {
        return Scene().AddChild("Part").Add<T>();
    }
    // Hides SavedData::Cash, so the tests read the balance through the handler's own query and not
    // from the field.
    static int Cash() { return Data().GetCurrencyValue(KestrumStudio::Plugin::CurrencyType::Cash); }
    void Claim() {
        item._claimButton->Click();
        FinishVideo();
        RunFor(kReloadSeconds);
    }

    GameCurrencyItem cash;
    FreeItemSO offer{"Offer", "Offer", {&cash, &cash}};
    UITimerPanelNew& timer = Part<UITimerPanelNew>();
    // Shares the timer's object, where Wire requires the countdown, so the timer has to be
    // declared first.
    UIFreeItem& item = timer.Object().Add<UIFreeItem>();
    std::vector<int> reports;
};

TEST_F(RewardsTest, EachChangeOfAFreeItemIsReportedOnceWhoeverNoticesIt) {
    item.Initialize();
    item.ViewShow();
    Claim();
    // The offer lists the same 50 twice; granting both would give 100.
    EXPECT_EQ(Cash(), 50) << "only the first reward is granted";
    device.localTime += kCooldown;
    RunFor(kCooldown + 5);
    // 1 for available at the first showing, -1 for the claim, and 1 again once the cooldown is
    // over.
    EXPECT_THAT(reports, ElementsAre(1, -1, 1)) << "noticed by the countdown";

    reports.clear();
    Claim();
    item.ViewHide();
    device.localTime += kCooldown;
    // Long enough for at least two of the two-second ticks, but far too short for a 60-second
    // countdown to reach its end.
    RunFor(5);
    item.ViewShow();
    EXPECT_THAT(reports, ElementsAre(-1, 1)) << "noticed by a tick";

    reports.clear();
    Claim();
    item.ViewHide();
    device.localTime += kCooldown;
    // No frame runs between the change of the clock and this call, so no tick can have noticed
    // first.
    item.ViewShow();
    EXPECT_THAT(reports, ElementsAre(-1, 1)) << "noticed by the opening panel, between two ticks";
}

TEST_F(RewardsTest, TheLastHalfSecondOfACooldownDoesNotRestartIt) {
    // Written before Initialize, as an earlier session would have left it.
    TimeStamp("OfferTimeStamp").SaveCurrentTimeStamp();
    device.localTime += kCooldown - 0.5;
    item.Initialize();
    item.ViewShow();
    // 59.5 of the 60 seconds are over, and the half that is left counts as a whole second. The
    // countdown therefore ends after one second, not after a fresh 60.
    EXPECT_EQ(timer.GetRemainingTime(), 1);
    item._claimButton->Click();
    RunFor(1.1f);
    EXPECT_EQ(AdOnScreen(), "") << "a press during the cooldown is ignored";
    EXPECT_THAT(reports, ElementsAre(0, 1));
}

TEST_F(RewardsTest, ASkinWithNoRecordIsLoggedAndNotGranted) {
    const SkinIdSO known("known"), unknown("unknown");
    Data().GetAllSkinsData() = {{{SkinType::Flags, {{&known}}}}};
    SkinItem skin;
    skin.SkinType = SkinType::Flags;
    skin.SkinIdSO = &unknown;
    skin.AddItem(1);
    EXPECT_THAT(log.problems, ElementsAre(testing::HasSubstr("no record")));
    // The failed grant must not mark the one skin on record in place of the unknown one.
    EXPECT_FALSE(
        Data().GetAllSkinsData().GetSkinTypeByType(SkinType::Flags)->GetSkinPurchasedStatusById(&known));
}

TEST_F(RewardsTest, ASkinOnceOwnedIsNeverOfferedForAVideoAgain) {
    const SkinIdSO flag("flag");
    Data().GetAllSkinsData() = {{{SkinType::Flags, {{&flag}}}}};
    SkinItem skin;
    skin.SkinType = SkinType::Flags;
    skin.SkinIdSO = &flag;
    // Replaces the fixture's cash, so once this skin is owned the offer has nothing left to grant.
    offer.ItemsSOList = {&skin};
    item.Initialize();
    item.ViewShow();
    Claim();
    EXPECT_TRUE(
        Data().GetAllSkinsData().GetSkinTypeByType(SkinType::Flags)->GetSkinPurchasedStatusById(&flag));
    EXPECT_TRUE(item._nothingToGrantPanel->IsActive());
    EXPECT_FALSE(item._packNotAvailablePanel->Object().IsActive()) << "no countdown toward nothing";

    // A full cooldown passes on both clocks, and still no further 1 may join the reports.
    device.localTime += kCooldown;
    RunFor(kCooldown + 5);
    item._claimButton->Click();
    RunFor(1.1f);
    EXPECT_EQ(AdOnScreen(), "");
    EXPECT_THAT(reports, ElementsAre(1, -1));

    reports.clear();
    // Plays the part of the item after a restart: it has a countdown and panels of its own but the
    // same offer and saved records. From those alone it must find that nothing is left, hence the
    // single 0.
    auto& later = Part<UITimerPanelNew>().Object().Add<UIFreeItem>();
    Wire(later);
    later.Initialize();
    later.ViewShow();
    later._claimButton->Click();
    RunFor(1.1f);
    EXPECT_EQ(AdOnScreen(), "") << "nor after a restart";
    EXPECT_THAT(reports, ElementsAre(0));
    EXPECT_TRUE(later._nothingToGrantPanel->IsActive());
}

TEST_F(RewardsTest, TheAddCardsButtonGrantsAtEveryPress) {
    auto& button = Part<engine::Button>();
    button.Object().Add<UIAddCardsButton>().itemSO = &cash;
    Frames(1);
    button.Click();
    button.Click();
    // Two presses at 50 each, with no video or cooldown between them.
    EXPECT_EQ(Cash(), 100);
}

}  // namespace
