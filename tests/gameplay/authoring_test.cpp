/*
 * Runs the components that build number objects, scatter them over an area and bounce a ball, then
 * checks what they leave in the scene. The spawner tests share one area object whose box collider
 * gives the spawners their bounds, with a plain function standing in as the number prefab. The
 * component's fields are set before its spawn or create call, because that call reads them.
 * Results are then read back through the scene tree, the collider or the problem log.
 */
#include "engine/scene/resources.h"
#include "gameplay/authoring/bounce_test.h"
#include "gameplay/authoring/instaniate_numbers.h"
#include "gameplay/authoring/random_number_spawner.h"
#include "gameplay/authoring/square_of_2_spawner.h"
#include "gameplay/layers.h"
#include "gameplay/track/enemy_number.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using support::IsNear;
using testing::ElementsAre;

class AuthoringTest : public support::EngineTest {
protected:
    static void PlainNumber(SceneObject& object) { object.Add<EnemyNumber>(); }

    /// An object whose area runs from x = 0 to 4 and from z = 7 to 13.
    static SceneObject& Area() {
        SceneObject& object = Scene().AddChild("Area", {2, 1, 10});
        object.Add<engine::BoxCollider>(Vec3{4, 1, 6});
        return object;
    }

    /// Where the pattern puts 1, 2, 3 and so on.
    static std::vector<Vec3> Places(SpawnPattern pattern, int count) {
        // Each call makes its own area and looks only beneath it, so numbers left by an earlier
        // call in the same test are not counted.
        auto& spawner = Area().Add<RandomNumberSpawner>();
        spawner.numberPrefab = PlainNumber;
        spawner.spawnPattern = pattern;
        spawner.numberOfNumbers = count;
        spawner.columns = 2;
        spawner.SpawnNumbers();
        std::vector<Vec3> places;
        for (const Number* number : spawner.Object().GetAllInChildren<Number>()) {
            places.push_back(number->Object().Position());
            // The place was just added, so the size is this number's one-based position and the
            // values must run 1, 2, 3 in child order.
            EXPECT_EQ(number->value, std::ssize(places));
        }
        return places;
    }
};

TEST_F(AuthoringTest, CreatesANumberAfreshEachTime) {
    engine::Resources resources;
    const auto cube =
        std::make_shared<engine::Mesh>(engine::Mesh{{}, {}, engine::Bounds::Around({0, 1, 0}, Vec3{2})});
    // Only the digits of 800 and 1 are registered, as the two numbers made below need no others.
    for (const char* path : {"Pickables/0", "Pickables/1", "Pickables/8"}) {
        resources.Add(path, [&](SceneObject& object) { object.Add<engine::MeshRenderer>(cube); });
    }
    SceneObject& object = Scene().AddChild("Tool", {3, 0, 7});
    SceneObject& holder = object.AddChild("Digits");
    auto& tool = object.Add<InstaniateNumbers>();
    tool.redMaterial = std::make_shared<engine::Material>();
    tool.fontSize = 2;
    tool.rightOffset = 0.5f;
    tool.numberToCreate = 800;
    tool.isBiggerNumber = tool.isAdNumber = true;
    tool.CreateNumber();
    // The second call must replace the first call's digits. The holder is expected to have three
    // children, not six.
    tool.CreateNumber();

    EXPECT_EQ(object.name, "Red_Number_800");
    EXPECT_EQ(object.layer, layers::kTrackNumbers);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3{2.5f}));
    EXPECT_THAT(engine::ToEuler(holder.Rotation()), IsNear({27, 0, 0}));
    ASSERT_EQ(holder.Children().size(), 3u);
    EXPECT_EQ(holder.Child(0).name, "8");
    EXPECT_THAT(holder.Child(0).LocalPosition(), IsNear({-3, 0, 0}));
    EXPECT_EQ(holder.Child(2).Require<engine::MeshRenderer>().material, tool.redMaterial);
    EXPECT_TRUE(object.Require<EnemyNumber>().isGreenNumber);
    const auto& box = object.Require<engine::BoxCollider>();
    EXPECT_TRUE(box.IsTrigger());
    EXPECT_THAT(box.size, IsNear({8.6f, 2, 2.2f}));
    EXPECT_THAT(box.center, IsNear({-0.2f, 1, 0}));

    // The same object is used again, so the name, value and scale of the red 800 must all give
    // way.
    tool.numberToCreate = 1;
    tool.isBiggerNumber = tool.isAdNumber = false;
    tool.CreateNumber();
    EXPECT_EQ(object.name, "Blue_Number_1");
    EXPECT_EQ(object.Require<Number>().value, 1);
    EXPECT_EQ(object.LocalScale(), Vec3{1});
}

TEST_F(AuthoringTest, LaysNumbersOutInEachPattern) {
    const auto atX = [](float x) {
        return testing::ResultOf([](Vec3 place) { return place.x; }, testing::FloatEq(x));
    };
    // The row spans the full width, so three numbers stand 4 / 2 = 2 apart. A single number has no
    // gap to divide by and goes to the middle.
    EXPECT_THAT(Places(SpawnPattern::Linear, 3), ElementsAre(atX(0), atX(2), atX(4)));
    EXPECT_THAT(Places(SpawnPattern::Linear, 1), ElementsAre(atX(2)));
    // Two columns over a 4 by 6 area give cells 2 wide and 2 deep, with a number at each centre.
    // Six appear although the count passed is 0.
    EXPECT_THAT(Places(SpawnPattern::Grid, 0),
                ElementsAre(IsNear({1, 0, 8}), IsNear({3, 0, 8}), IsNear({1, 0, 10}), IsNear({3, 0, 10}),
                            IsNear({1, 0, 12}), IsNear({3, 0, 12})));
    // The circle has radius 2 around (2, 10) and starts at the +x side, moving a quarter turn for
    // each number.
    EXPECT_THAT(Places(SpawnPattern::Circular, 4),
                ElementsAre(IsNear({4, 0, 10}), IsNear({2, 0, 12}), IsNear({0, 0, 10}), IsNear({2, 0, 8})));

    // Only the distance from the centre is checked: 0, 0.5, 1 and 1.5 for the four numbers.
    const std::vector<Vec3> radial = Places(SpawnPattern::Radial, 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(distance(radial.at(i), {2, 0, 10}), i * 0.5f, 0.001f);

    // Ten requested numbers come out as a full 4 by 4 grid of sixteen.
    const std::vector<Vec3> random = Places(SpawnPattern::Random, 10);
    ASSERT_EQ(random.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        // Each cell is 1 wide and 1.5 deep, and the floor discards the random offset inside it.
        // For i = 6 the cell is column 2, row 1, so x lies from 2 to 3 and z from 8.5 to 10.
        EXPECT_EQ(glm::floor((random[i] - Vec3{0, 0, 7}) / Vec3{1, 1, 1.5f}), Vec3(i % 4, 0, i / 4));
    }
}

TEST_F(AuthoringTest, DropsThePowersOfTwoThatHaveOneDigitAndSaysWhatWentWrong) {
    auto& spawner = Area().Add<SquareOf2Spawner>();
    spawner.numberValuePrefabs.assign(9, PlainNumber);
    // The powers 2 and 4 fit under 5, while 8 does not.
    spawner.maxNumber = 5;
    spawner.SpawnInitialNumbers();
    const auto numbers = Scene().GetAllInChildren<Number>();
    ASSERT_THAT(numbers, ElementsAre(testing::Field(&Number::value, 2), testing::Field(&Number::value, 4)));
    EXPECT_EQ(numbers[0]->Object().Position().y, 1);

    spawner.maxNumber = 1024;
    // Each change provokes one message. The prefab for 4 now adds no number, and shortening the
    // list to eight leaves 7 as its last index, so 8 has no prefab. After 16 is reported, nothing
    // follows for 32 up to 1024.
    spawner.numberValuePrefabs[4] = [](SceneObject&) {};
    spawner.numberValuePrefabs.resize(8);
    spawner.SpawnInitialNumbers();
    // The scene root has no collider, which gives the last message.
    Scene().Add<RandomNumberSpawner>().SpawnNumbers();
    EXPECT_THAT(log.problems,
                ElementsAre("NumberValue component not found on spawned object.",
                            "Failed to instantiate number prefab for value: 8",
                            "Number value exceeds prefab array length: 16", "Collider component not found!"));
}

TEST_F(AuthoringTest, TheBallBouncesOffAWall) {
    SceneObject& wall = Area();
    wall.tag = tags::kWall;
    SceneObject& ball = Scene().AddChild("Ball", {2, 1, 5});
    ball.Add<engine::BoxCollider>();
    auto& body = ball.Add<engine::RigidBody>();
    // Without gravity the upward speed stays at 2 after the bounce, so it can be compared
    // directly.
    body.useGravity = false;
    body.freezeRotation = true;
    auto& bounce = ball.Add<BounceTest>();
    bounce.ballSpeed = 5;
    bounce.upwardForce = 2;
    bounce.backForce = -1;
    // The wall's near face is at z = 7, 2 units from the ball's centre. At speed 5, half a second
    // covers 2.5 units.
    RunFor(0.5f);
    EXPECT_THAT(body.velocity, IsNear({0, 2, -5}, 0.01f));
}

}  // namespace
