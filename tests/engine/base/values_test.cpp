/*
 * Checks the small value helpers: rotations, clamped and grouped numbers, random ranges, the JSON
 * parser's depth limit and the messages of AssetNode. Each test stands alone and compares results
 * with values worked out by hand.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/base/asset_node.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "support/near.h"

namespace engine {
namespace {

using support::IsNear;

TEST(Euler, AnglesApplyZThenXThenYAndAPositiveXTipsTheTopForward) {
    EXPECT_THAT(FromEuler({90, 0, 0}) * kUp, IsNear(kForward));
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));  // Up, forward, and right again.
    // The angles come back as they went in, -130 included, and not as another set for the same
    // rotation.
    EXPECT_THAT(ToEuler(FromEuler({27, -130, 45})), IsNear({27, -130, 45}));
}

TEST(Numbers, SaturateAndGroupTheirDigits) {
    EXPECT_EQ(Saturate<int>(3e9f), 2147483647);
    // Written as a difference because 2147483648 alone does not fit an int.
    EXPECT_EQ(Saturate<int>(std::int64_t{-5'000'000'000}), -2147483647 - 1);
    // NaN has no nearest int, so it becomes 0.
    EXPECT_EQ(Saturate<int>(std::nanf("")), 0);
    EXPECT_EQ(WithThousands(999), "999");
    // The sign does not count as a digit: six digits give one comma.
    EXPECT_EQ(WithThousands(-123456), "-123,456");
    EXPECT_EQ(WithThousands(1234567), "1,234,567");
}

TEST(Dice, LeaveOutTheUpperBoundOfAWholeRange) {
    // A fixed seed gives the same draws each run, and a hundred of them are enough to meet all
    // three values.
    Dice dice(7);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(dice.Range(1, 4));
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3));
    // With equal bounds there is nothing to draw from, and the bound itself is returned.
    EXPECT_EQ(dice.Range(0, 0), 0);
}

TEST(Json, RefusesEndlessNestingInsteadOfOverflowingTheStack) {
    // The brackets match, so depth is the only reason left to refuse the text.
    EXPECT_FALSE(Json::Parse(std::string(200000, '[') + std::string(200000, ']')));
}

TEST(AssetNode, AMistakeNamesTheFileTheEntryAndTheReason) {
    // The node is kept after the root it came from is gone, and it still has to know its file and
    // its path for the messages.
    const AssetNode saw =
        AssetNode::Parse(R"({"rows": [{"z": -1, "x": 1e308, "kind": 7}]})", "a.json")["rows"].Items()[0];
    // Each read is paired with the part of the message that names the file, the path to the entry
    // and the reason.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { saw["y"]; }, "a.json: rows[0]: \"y\" is missing"},
        {[&] { saw["x"].Float(0, 9); }, "a.json: rows[0].x: 1e+308 is not between 0 and 9"},
        {[&] { saw["z"].Float(0, 9); }, "a.json: rows[0].z: -1 is not between 0 and 9"},
        {[&] { saw["kind"].String(); }, "a.json: rows[0].kind: must be a text"},
        {[&] {
             saw.AllowOnly({"z", "x"});
         },
         "a.json: rows[0]: unknown field \"kind\""},
        {[] { AssetNode::Parse("{\n[", "b.json"); }, "b.json: parse error at line 2"},
        {[] { AssetNode::Load("nowhere.json"); }, "nowhere.json: the asset is missing"},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_THAT(read, testing::ThrowsMessage<FatalError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace engine
