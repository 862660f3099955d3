/*
 * Uses the start screen mostly as a player does, by pressing buttons and letting time pass, and
 * checks the effect on cash, upgrade levels, analytics, stored settings and opened links. Launch
 * has already run when a StartScreen test begins, so a test that changes the saved data loads the
 * scene again where the screen has to take up the new values. The Launching test skips that start
 * to save settings before the boot, and the last test checks the upgrade table without any
 * screens.
 */
#include "content/screens/screens_fixture.h"
#include "content/screens/upgrade_table.h"
#include "core/runtime_data.h"
#include "engine/audio/audio.h"
#include "engine/audio/haptics.h"
#include "engine/storage/store.h"
#include "kit/ad_not_available_panel.h"
#include "screens/hud/coin_ui.h"
#include "screens/start/upgrade_buttons.h"

namespace {

using KestrumStudio::Plugin::RuntimeData;
using testing::Contains;
using testing::ElementsAre;

struct StartScreen : ScreensFixture {
    void SetUp() override { Launch(); }

    // Expected prices and multipliers come from the live table, so the tests follow it when a
    // price changes.
    const std::vector<PlayerLevelsData>& rows = content::UpgradeTable::Get().rows;
};

TEST_F(StartScreen, TheExactPriceBuysAndOneLessAsksForAVideo) {
    // An upgrade is priced in the row it leads to: going from level 0 to level 1 costs what row 1
    // says.
    Cash() = rows[1].increaseIncomePrice.value;
    Tap("upgrade.income");
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(RuntimeData::Instance().currentMultiplier, rows[1].incomeLevel);

    // Sets the cash to one less than the price and remembers it. The level has to stay at 1 until
    // the video ends, and the cash must come through untouched.
    const int almost = Cash() = rows[2].increaseIncomePrice.value - 1;
    Tap("upgrade.income");
    EXPECT_EQ(Player().currentIncomeLevel, 1);
    FinishVideo();
    EXPECT_EQ(Cash(), almost);
    EXPECT_EQ(RuntimeData::Instance().currentMultiplier, rows[2].incomeLevel);
    EXPECT_THAT(
        AnalyticsEvents(),
        Contains("Rewarded_Video_Watched Rewarded_Video_Watched_Key=On_Increase_Income_Button").Times(1));
}

TEST_F(StartScreen, BuyingOneUpgradeCountsTheCashDownAndTurnsTheOtherIntoAVideoOffer) {
    const int price = rows[1].increaseIncomePrice.value;
    Cash() = price + 1;
    // The cash was set behind the screen's back, so the scene is loaded again for the counter and
    // the buttons to take it up.
    LoadNextRun();
    Tap("upgrade.income");
    RunFor(0.3f);
    // The counter is caught on its way from price + 1 down to 1, and half a second later it must
    // have arrived.
    EXPECT_THAT(std::stoi(The<CoinUI>().currencyText->text),
                testing::AllOf(testing::Gt(1), testing::Lt(price)));
    RunFor(0.5f);
    EXPECT_EQ(The<CoinUI>().currencyText->text, "1");
    EXPECT_THAT(Texts(), Contains("FREE").Times(2));
    EXPECT_THAT(Texts(), Contains(std::to_string(rows[2].increaseIncomePrice.value)).Times(0));
}

TEST_F(StartScreen, ALevelAtOrBeyondTheLastRowIsTheMaximumEvenForALateReward) {
    const int last = static_cast<int>(rows.size()) - 1;
    // One level is exactly the last row and the other far beyond it, so reading the table at the
    // raw level would run past its end.
    Player() = {.currentNumberLevel = last, .currentIncomeLevel = 1000};
    Cash() = 1'000'000;
    LoadNextRun();
    EXPECT_FALSE(CanTap("upgrade.number") || CanTap("upgrade.income"));
    EXPECT_THAT(Texts(), Contains("MAX").Times(2));
    EXPECT_EQ(RuntimeData::Instance().currentMultiplier, rows.back().incomeLevel);

    // Gives the reward directly, as a video that ends late would. Neither level may rise, the 1000
    // is not cut back to the last row, and no cash is taken.
    The<IncreaseNumberButton>().GiveRewardCurrency();
    The<IncreaseIncomeButton>().GiveRewardCurrency();
    EXPECT_EQ(Player().currentNumberLevel, last);
    EXPECT_EQ(Player().currentIncomeLevel, 1000);
    EXPECT_EQ(Cash(), 1'000'000);
}

TEST_F(StartScreen, ANegativeLevelUpgradesAsTheFirstRowDoes) {
    Player() = {.currentNumberLevel = -5, .currentIncomeLevel = -5};
    // Just enough for one upgrade of each kind at the prices in row 1, so ending at 0 proves that
    // both were charged as from the first row.
    Cash() = rows[1].increaseNumberPrice.value + rows[1].increaseIncomePrice.value;
    Tap("upgrade.number");
    Tap("upgrade.income");
    // A single upgrade from the first row brings the number level to 3 but the income level to 1.
    EXPECT_EQ(Player().currentNumberLevel, 3);
    EXPECT_EQ(Player().currentIncomeLevel, 1);
    EXPECT_EQ(Cash(), 0);
}

TEST_F(StartScreen, TheNoticeCanBeClosedWhenItReturnsDuringItsFadeOut) {
    auto& notice = The<AdNotAvailablePanel>();
    notice.Show();
    RunFor(0.3f);
    Tap("notice.close");
    // Shown again while the fade-out from the press is still running. If that fade's end still
    // took effect, it would leave the notice closed to presses.
    notice.Show();
    RunFor(0.5f);
    EXPECT_TRUE(CanTap("notice.close"));
}

TEST_F(StartScreen, ArrivingAndLeavingAreReportedOnceAProcess) {
    EXPECT_THAT(AnalyticsEvents(), Contains("Session_Start_To_Gameplay").Times(0));
    // The second round goes through the same swipe and the same arrival, and must not report
    // either of them again.
    for (int run = 0; run < 2; ++run) {
        The<MainPanel>().OnSwipe();
        LoadNextRun();
    }
    EXPECT_THAT(AnalyticsEvents(), Contains("Session_Start_To_Main_Menu").Times(1));
    EXPECT_THAT(AnalyticsEvents(), Contains("Session_Start_To_Gameplay").Times(1));
}

TEST_F(StartScreen, OnlyAPromotedGameReportsItsLink) {
    const content::Settings& settings = content::Settings::Get();
    Tap("promo.game.1");
    Tap("promo.more");
    EXPECT_THAT(device.openedUrls, ElementsAre(settings.promotions[0].url, settings.storePage));
    EXPECT_THAT(AnalyticsEvents(),
                Contains("Cross_Promotion_Link_Click Cross_Promotion_Link_Click_Key=Mireclaw").Times(1));
}

TEST_F(StartScreen, TheSwitchesActAtOnceAndAreStoredOnClosing) {
    Tap("settings");
    RunFor(0.5f);
    // Forgets the vibrations from opening the panel, so the list below holds those of the switches
    // alone.
    device.vibrations.clear();
    Tap("settings.sound");
    Tap("settings.haptics");
    EXPECT_TRUE(engine::Audio::Get().IsMuted());
    EXPECT_FALSE(engine::Haptics::Get().enabled);
    Tap("settings.haptics");
    EXPECT_THAT(device.vibrations, ElementsAre(engine::Vec3{0.5f, 0, 0.5f}));

    Tap("settings.close");
    // Puts the opposite values in memory without saving them. Loading must then bring back what
    // closing the panel stored: music off and haptics on.
    Data().GetGameSettings() = {.musicOn = true, .hapticsOn = false};
    Data().LoadAllData();
    EXPECT_FALSE(Data().GetGameSettings().musicOn);
    EXPECT_TRUE(Data().GetGameSettings().hapticsOn);
}

TEST_F(StartScreen, RatingIsAskedAtEveryLaunchFromSixLevelsAndOnceAfterARunFromFour) {
    // The order of the rows matters. The run at 4 levels uses up the one request after a run, so
    // the run at 9 gets none, while a launch at 9 still asks. The launch at 6 comes earlier and
    // does not use that request up.
    const struct {
        int levelsPlayed;
        bool afterRun, asks;
    } loads[] = {{5, false, false}, {6, false, true}, {3, true, false},
                 {4, true, true},   {9, true, false}, {9, false, true}};
    for (const auto& [levelsPlayed, afterRun, asks] : loads) {
        Player().levelsPlayed = levelsPlayed;
        // Stands in for a finished run, and has to be set before the scene loads.
        RuntimeData::Instance().IsComingFromGamePlayAfterCompletingLevel = afterRun;
        engine::World::Get().LoadScene("GamePlay");
        RunFor(2.5f);
        EXPECT_EQ(CanTap("rate.close"), asks) << levelsPlayed << (afterRun ? " after a run" : " at launch");
    }
}

TEST_F(StartScreen, FourStarsOpenTheStoreAndNothingLessDoes) {
    Player().levelsPlayed = 6;
    // The fourth star comes last because the opened links are not cleared between rounds: a link
    // opened by an earlier button would break its expected count of 0.
    for (const std::string_view button : {"rate.close", "rate.star.3", "rate.star.4"}) {
        engine::World::Get().LoadScene("GamePlay");
        RunFor(2);
        Tap(button);
        RunFor(1.2f);
        EXPECT_TRUE(CanTap("settings"));
        EXPECT_EQ(device.openedUrls.size(), button == "rate.star.4" ? 1u : 0u) << button;
    }
}

TEST_F(StartScreen, AStarThatHasNotAppearedYetTakesNoPress) {
    Player().levelsPlayed = 6;
    engine::World::Get().LoadScene("GamePlay");
    RunFor(2);
    // The first load serves to learn where the star will stand. After the second load that point
    // is pressed at half a second, before the star has appeared, and no link may open.
    const auto star = CenterOf("rate.star.5");
    ASSERT_TRUE(star);
    engine::World::Get().LoadScene("GamePlay");
    RunFor(0.5f);
    TapAt(*star);
    RunFor(1.5f);
    EXPECT_THAT(device.openedUrls, ElementsAre());
    Tap("rate.close");
    EXPECT_FALSE(CanTap("rate.star.5"));
}

using Launching = ScreensFixture;

TEST_F(Launching, TheSavedSettingsApplyBeforeAnyScreenIsUp) {
    // Saved before the first frame, so the boot itself has to read and apply these settings.
    KestrumStudio::Plugin::GameData{.gameSetting = {.musicOn = false, .hapticsOn = false}}
        .SaveGameSettingsData();
    Frames(2);
    EXPECT_TRUE(engine::Audio::Get().IsMuted());
    EXPECT_FALSE(engine::Haptics::Get().enabled);
}

TEST(UpgradeTable, RefusesWhatTheButtonsCouldNotWalk) {
    // The doubled braces come out as single ones in the formatted text.
    const auto row = [](int number, float income, int price = 0) {
        return engine::Format(R"({{"number": {}, "numberPrice": {}, "income": {}, "incomePrice": 0}})",
                              number, price, income);
    };
    // The tables with one or two rows are also too short, yet the message has to name the fault in
    // the row. In the third, the income stays at 1 where it should exceed the row before.
    const std::pair<std::string, std::string> cases[] = {
        {row(2, 1) + "," + row(3, 2) + "," + row(3, 3), "at least 4 rows"},
        {row(2, 1) + "," + row(4, 2), "must be 3"},
        {row(2, 1) + "," + row(3, 1), "the row before"},
        {row(2, 1, -5), "numberPrice"}};
    for (const auto& one : cases) {
        EXPECT_THAT([&] { content::UpgradeTable(engine::AssetNode::Parse("[" + one.first + "]", "table")); },
                    testing::ThrowsMessage<engine::FatalError>(testing::HasSubstr(one.second)));
    }
}

}  // namespace
