/*
 * Spawns track numbers and checks how they choose a colour, break into shards and leave the track.
 * Make builds a number with four distinct materials, so that Look can tell from the material of
 * the last digit which colour rule applied. The first colour comes from the static starting
 * number, and later ones from the PlayerNumberUpdateEvent that Announce raises. That first choice
 * is made after a delay, so the colour tests let time run before they look.
 */
#include "gameplay/track/enemy_number.h"

#include "gameplay/breakables/breakable_number.h"
#include "gameplay/pools/breakable_object_pooler.h"
#include "gameplay/track/track_test.h"

namespace {

using engine::SceneObject;

class EnemyNumberTest : public TrackTest {
protected:
    // The starting number is static, so it is set here, before a test body spawns a number that
    // compares itself with it.
    EnemyNumberTest() { NumberBehaviour::PlayerStartingNumber = 5; }

    /// A number with two digit renderers, at x = 1 and 2, and that flag set.
    EnemyNumber& Make(int value, bool EnemyNumber::*flag = nullptr) {
        const auto prefab = [&](SceneObject& object) {
            for (const float x : {1.0f, 2.0f})
                object.AddChild("Digit", {x, 0, 0}).Add<engine::MeshRenderer>(nullptr, green);
            object.Add<engine::BoxCollider>();
            auto& number = object.Add<EnemyNumber>();
            number.value = value;
            number.redMaterial = red;
            number.blueMaterial = blue;
            number.bonusMaterial = gold;
            if (flag) number.*flag = true;
        };
        return Spawn(prefab).Require<EnemyNumber>();
    }

    /// The colour, with a "!" while it is flagged bigger.
    std::string Look(const EnemyNumber& number) const {
        // Materials are compared by pointer, and green is what the digits are built with, so
        // "green" means that no other material was applied.
        const engine::MaterialRef material = number.renderers.back()->material;
        const std::string colour = material == red    ? "red"
                                   : material == blue ? "blue"
                                   : material == gold ? "gold"
                                                      : "green";
        return colour + (number.isBiggerNumber ? "!" : "");
    }

    static void Announce(float value) { Raise<PlayerNumberUpdateEvent>(value); }

    const engine::MaterialRef red = std::make_shared<engine::Material>();
    const engine::MaterialRef blue = std::make_shared<engine::Material>();
    const engine::MaterialRef gold = std::make_shared<engine::Material>();
    const engine::MaterialRef green = std::make_shared<engine::Material>();
};

TEST_F(EnemyNumberTest, TakesItsFirstColourFromTheStartingNumber) {
    const std::vector<std::pair<EnemyNumber*, std::string>> cases{
        {&Make(5, &EnemyNumber::isBiggerNumber), "blue"},
        {&Make(6), "red!"},
        {&Make(50, &EnemyNumber::isBonusNumber), "gold"},
        {&Make(50, &EnemyNumber::isGreenNumber), "green"},
    };
    // Hidden before the delay ends, this one must keep the look it had, although 3 is below the
    // starting 5 and would otherwise turn it blue.
    EnemyNumber& absorbed = Make(3, &EnemyNumber::isBiggerNumber);
    RunFor(0.2f);
    // At 0.2 s the choice is still to come: the 5 shows its authored flag, and turns blue by 0.3
    // s, since an equal number is not bigger.
    EXPECT_EQ(Look(*cases[0].first), "red!");
    absorbed.Hide();
    RunFor(0.1f);
    for (const auto& [number, look] : cases) EXPECT_EQ(Look(*number), look);
    EXPECT_EQ(Look(absorbed), "red!");
}

TEST_F(EnemyNumberTest, FollowsTheRunnerOnlyWhenAuthoredAsBigger) {
    EnemyNumber& follower = Make(20, &EnemyNumber::isBiggerNumber);
    EnemyNumber& fixed = Make(20);
    RunFor(0.3f);
    // The runner goes up and down again, so the follower has to turn blue at exactly 20 and back
    // to red at 18.
    for (const auto& [runner, look] : {std::pair{19.0f, "red!"}, {20.0f, "blue"}, {18.0f, "red!"}}) {
        Announce(runner);
        EXPECT_EQ(Look(follower), look);
        EXPECT_EQ(Look(fixed), "red!");
    }
}

TEST_F(EnemyNumberTest, BreaksIntoShardsAtAsManyDigitsAsItHas) {
    const auto shards = [](SceneObject& object) {
        object.Add<MeshBreaker>();
        object.Add<BreakableNumber>();
    };
    Spawn([&](SceneObject& object) { object.Add<BreakableObjectPooler>().pools = {{"Red", shards, 5}}; });
    // The value has three digits but Make gives two renderers, and the shards must follow the
    // renderers.
    EnemyNumber& number = Make(305);
    Frames(1);
    number.BreakMesh();

    std::vector<float> places;
    // Two places are expected from a pool of five, so copies that were not handed out must not
    // turn up in this search.
    for (const auto* broken : Scene().GetAllInChildren<BreakableNumber>())
        places.push_back(broken->Object().Position().x);
    EXPECT_THAT(places, testing::ElementsAre(1, 2));
    EXPECT_FALSE(number.IsTouchable() || number.renderers.front()->IsLive());
}

TEST_F(EnemyNumberTest, OnlyAGreenNumberLeavesWhenThereIsNoVideo) {
    EnemyNumber& paid = Make(9, &EnemyNumber::isGreenNumber);
    EnemyNumber& plain = Make(9);
    paid.GreenNumberRewardedCheck();
    // While a video can still be had, the check leaves even a green number in place.
    EXPECT_TRUE(paid.IsLive());
    RunOutOfVideos();
    paid.GreenNumberRewardedCheck();
    plain.GreenNumberRewardedCheck();
    EXPECT_FALSE(paid.IsLive());
    EXPECT_TRUE(plain.IsLive());
}

}  // namespace
