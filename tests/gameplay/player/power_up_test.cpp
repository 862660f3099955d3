/*
 * Checks what pickups, green numbers and the bonus gate give, and how long their effects last.
 * Those offers hold their reward until a rewarded video has been watched, so tests first make
 * contact, check that nothing was paid, then finish the video and check again. Other tests switch
 * effects on directly to check the magnet, the random gift and the finish line. Results are read
 * from the number's state, the announced totals and the analytics log.
 */
#include <set>

#include "core/runtime_data.h"
#include "gameplay/player/runner_test.h"
#include "gameplay/track/markers.h"
#include "gameplay/track/pickup.h"

namespace {

using engine::Vec3;
using support::IsNear;

class PowerUps : public RunnerTest {
protected:
    // Counts the notices that no video is available, which one test compares with the number of
    // offers lost.
    PowerUps() { KestrumPlugin::EventManager::AddListener(this, &PowerUps::OnNoVideo); }
    void OnNoVideo(const RewardedVideoNotAvailableEvent&) { ++notices; }

    Pickup& Reach(PickupId id) {
        Pickup& pickup = Place<Pickup>(kAhead, [id](Pickup& placed) { placed.pickupId = id; });
        Frames(1);
        return pickup;
    }
    // Waits out the reload as well, so a video is ready for the next offer.
    void WatchVideo() {
        FinishVideo();
        RunFor(kReloadSeconds);
    }

    const Vec3 kAhead{0, 0, 0.25f};
    int notices = 0;
};

TEST_F(PowerUps, APickupPaysOnlyAfterItsVideo) {
    Begin(5);
    const struct {
        PickupId id;
        std::string offer;
        bool (NumberBehaviour::*inForce)() const;
    } pickups[] = {{PickupId::Magent, "Magent", &NumberBehaviour::IsMagnetic},
                   {PickupId::Shield, "Shield", &NumberBehaviour::IsShielded},
                   {PickupId::Multiplier, "Multiplier", &NumberBehaviour::IsDoubling},
                   {PickupId::Speed, "Speed", &NumberBehaviour::IsSpeedBoosted}};
    for (const auto& [id, offer, inForce] : pickups) {
        SCOPED_TRACE(offer);
        Reach(id);
        // Touching the pickup alone must not start its effect.
        EXPECT_FALSE((*number.*inForce)());
        WatchVideo();
        EXPECT_TRUE((*number.*inForce)());
        const std::string event =
            "Rewarded_Video_Watched Rewarded_Video_Watched_Key=" + offer + "_Pickup_Collected";
        EXPECT_THAT(AnalyticsEvents(), testing::Contains(event).Times(1));
    }
    EXPECT_EQ(movement->CurrentSpeed(), 3);
}

TEST_F(PowerUps, AGreenNumberAndTheGatePayAfterAVideoAreNeverDoubledAndRecolourTheTrack) {
    Begin(5);
    number->Activate2xMultiplier();
    // The 250 stands to the side, out of contact. It is bigger than the runner until the total
    // passes 250, which should clear its flag.
    const EnemyNumber& red = PlaceNumber(250, {1.5f, 0, 5}, &EnemyNumber::isBiggerNumber);
    PlaceNumber(70, Vec3{0}, &EnemyNumber::isGreenNumber);
    Frames(3);
    EXPECT_EQ(Value(), 5);
    WatchVideo();
    // 5 + 70 = 75. Doubling would have made it 145.
    EXPECT_EQ(Shown(), "75");
    EXPECT_THAT(announced, testing::ElementsAre(5, 75));

    Place<BonusGate>(kAhead);
    Frames(1);
    WatchVideo();
    // The gate adds between 200 and 400 to the 75.
    EXPECT_THAT(Value(), testing::AllOf(testing::Ge(275), testing::Le(475)));
    EXPECT_THAT(announced, testing::ElementsAre(5, 75, Value()));
    EXPECT_FALSE(red.isBiggerNumber);
    EXPECT_THAT(AnalyticsEvents(),
                testing::IsSupersetOf(
                    {"Rewarded_Video_Watched Rewarded_Video_Watched_Key=Green_Number_Collected",
                     "Rewarded_Video_Watched Bonus_Gate_Video_Watched_Key=Bonus_Numbers_Collected"}));
}

TEST_F(PowerUps, WithNoVideoTheOfferIsLostWithOneNotice) {
    Begin(5);
    RunOutOfVideos();
    // The pickup is used up by the touch even though it gives nothing.
    EXPECT_FALSE(Reach(PickupId::Shield).Object().IsActive());
    const EnemyNumber& green = PlaceNumber(70, Vec3{0}, &EnemyNumber::isGreenNumber);
    RunFor(1);
    EXPECT_TRUE(green.isHidden);
    // One notice for the pickup and one for the green number.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(Value(), 5);
    EXPECT_FALSE(number->IsShielded());
    EXPECT_THAT(AnalyticsEvents(), testing::IsEmpty());
}

TEST_F(PowerUps, TheMagnetPullsOrdinaryNumbersOnceEachAndLeavesTheRest) {
    Begin(10);
    PlaceNumber(1, {0.8f, 0, 1});
    EnemyNumber& listedTwice = PlaceNumber(2, {-0.8f, 0, 1});
    PlaceNumber(4, Vec3{0});  // Listed, but absorbed by contact first.
    std::vector<EnemyNumber*> left;
    for (auto flag : {&EnemyNumber::isBiggerNumber, &EnemyNumber::isGreenNumber, &EnemyNumber::isBonusNumber})
        left.push_back(&PlaceNumber(99, {0.8f, 0, -1}, flag));
    // Set before the start event, since the magnet is expected to be working once the run begins.
    KestrumStudio::Plugin::RuntimeData::Instance().useMagnet = true;
    Raise<GameStartEvent>();
    // The runner stands still, so numbers that reach it were pulled rather than run into.
    movement->StopPlayer();
    // The 2 is listed again by hand. Being pulled twice would give 19 at the end instead of 17.
    number->sensor->enemyNumbersList.emplace_back(listedTwice);

    RunFor(0.25f);
    // Only the 4 in contact has arrived by now: 10 + 4. The 1 and the 2 are still on their way and
    // make up the 17.
    EXPECT_EQ(Value(), 14);
    RunFor(1);
    EXPECT_EQ(Value(), 17);
    for (const EnemyNumber* kept : left) EXPECT_TRUE(kept->IsTouchable());
}

TEST_F(PowerUps, AGiftIsAShieldAMagnetOrAFewHundred) {
    Begin(1);
    std::set<std::string> gifts;
    for (int i = 0; i < 30; ++i) {
        // Each round starts from 1 with no shield or magnet, so whatever is found afterwards came
        // from that gift.
        number->SetNumber(1);
        number->ResetInvincible();
        number->ResetMagnet();
        number->GiveRandomGift();
        // Each gift becomes three digits for shield, magnet and a gain of 200 to 400. The check
        // below requires exactly one of them to be 1 in every round, and each kind to occur.
        gifts.insert(engine::Format("{:d}{:d}{:d}", number->IsShielded(), number->IsMagnetic(),
                                    Value() >= 201 && Value() <= 401));
    }
    EXPECT_THAT(gifts, testing::ElementsAre("001", "010", "100"));
}

TEST_F(PowerUps, TheFinishLineEndsThemAndLinesTheRunnerUpForTheEndPoint) {
    Begin(5);
    Place<FinishLine>({0, 0, 1}, [](FinishLine& line) {
        // The line stands 1 ahead and the spot 2 beyond it, 0.4 to the side, in the same lane as
        // the end point at 5.
        line.finishLineTransform = line.Object().AddChild("spot", {0.4f, 0, 2});
    });
    Place<EndPoint>({0.4f, 0, 5});
    Raise<GameStartEvent>();
    number->UseMagnet();
    number->MakeInvincible();
    number->Activate2xMultiplier();
    number->ActivateSpeedBooster();

    RunFor(1.5f);
    EXPECT_FALSE(number->IsMagnetic() || number->IsShielded() || number->IsDoubling() ||
                 number->IsSpeedBoosted());
    EXPECT_FALSE(camera->_speedParticles->IsPlaying());
    EXPECT_TRUE(movement->StopTakingInput);
    // The booster had raised the speed to 3, so reaching the line must bring it back down.
    EXPECT_EQ(movement->CurrentSpeed(), kSpeed);

    RunFor(3);
    EXPECT_EQ(wins, 1);
    EXPECT_THAT(Position(), IsNear(kRunnerStart + Vec3{0.4f, 0, 4.7f}, 0.04f));
}

}  // namespace
