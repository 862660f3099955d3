/*
 * Places the runner where it is hard to frame and checks where its right foot shows in the
 * picture. SetUp swipes into a run and then stops the runner, and each test gives the camera time
 * to settle before it measures.
 */
#include "content/run/zoom.h"

#include "content/screens/screens_fixture.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/player/player_movement.h"

namespace {

struct Framing : ScreensFixture {
    void SetUp() override {
        Launch();
        The<MainPanel>().OnSwipe();
        The<PlayerMovement>().StopPlayer();
    }

    /// Where the right end of the runner's foot shows: the picture runs from -1 to 1 both ways.
    static engine::Vec2 RightFoot() {
        const NumberBehaviour& runner = The<NumberBehaviour>();
        const engine::Camera& camera = *The<content::Zoom>().camera;
        const engine::Vec3 seen =
            content::SeenFrom(camera, runner.Object().Position() + engine::kRight * runner.HalfWidth());
        // Half the height that the camera sees at the foot's depth. At a field of view of 60
        // degrees and a depth of 10 this is about 5.77, and the half width at 9:16 about 3.25, so
        // a foot 3.25 to the right shows at 1.
        const float halfHeight = seen.z * std::tan(engine::radians(camera.fieldOfView / 2));
        // The width is taken as 9:16 whatever the window, so x holds for a window of that shape,
        // while y holds for others too.
        return {seen.x / (halfHeight * 9 / 16), seen.y / halfHeight};
    }
};

TEST_F(Framing, ARunnerJustShortOfTheCornerIsWhollyInThePicture) {
    The<PlayerMovement>().PlaceAt({0.79f, 0, kRunnerStart.z});
    RunFor(2);
    for (const int value : {2, 99, 500, 1888, 20000}) {
        The<NumberBehaviour>().SetNumber(value);
        RunFor(0.4f);
        // The lower limit also refuses a camera that draws back farther than the runner needs.
        EXPECT_THAT(RightFoot().x, testing::AllOf(testing::Gt(0.9f), testing::Lt(1.02f))) << value;
    }
}

TEST_F(Framing, ATallWindowShowsMoreOfTheWayAheadThanOfTheTrackBehind) {
    const auto heightIn = [this](engine::Vec2 window) {
        device.screenSize = window;
        RunFor(3);
        return RightFoot().y;
    };
    const float portrait = heightIn({540, 960});
    EXPECT_LT(heightIn({540, 1260}), portrait - 0.05f) << "lower in the picture";
    EXPECT_NEAR(heightIn({1280, 720}), portrait, 0.01f);
}

TEST_F(Framing, AFallingRunnerIsStillInThePictureWhenTheLevelFails) {
    RunFor(2);
    PlayerMovement& movement = The<PlayerMovement>();
    movement.PlaceAt({0, 0, -6});  // Behind the start of the track.
    // Stops after 120 frames at the latest, and the assertion then tells whether the fall really
    // ended the run.
    for (int frame = 0; frame < 120 && movement.IsRunning(); ++frame) Frames(1);
    ASSERT_FALSE(movement.IsRunning());
    EXPECT_GT(RightFoot().y, -0.86f) << "behind the banner";
}

}  // namespace
