/*
 * Runs the showcase scene on a small screen and judges it by the pictures it draws. The mean
 * height of the red pixels tells whether the shards hang high or lie low, before and after a press
 * on the button. The bodies' positions and the log then back up what the picture shows.
 */
#include "showcase/showcase.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screenshot.h"
#include "support/engine_test.h"

namespace support {
namespace {

using namespace engine;

class ShowcaseTest : public EngineTest {
protected:
    /// The mean height of the picture's red pixels in its upper half, as a share of the picture from its top.
    float RedHeight() {
        const Bitmap picture = screenshots.Take();
        float sum = 0;
        int count = 0;
        for (int y = 0; y < picture.height / 2; ++y) {
            for (int x = picture.width * 0.3; x < picture.width * 0.7; ++x) {
                const std::uint8_t* pixel = picture.At(x, y);
                if (pixel[0] < 150 || pixel[1] > 70) continue;
                sum += y;
                ++count;
            }
        }
        // Rows count downward, so a larger share is lower, and scanning the upper half keeps it
        // below 0.5. With no red pixel the result is 0 / 0, a NaN, which fails both comparisons in
        // the test.
        return sum / count / picture.height;
    }

    Screenshots screenshots;
};

TEST_F(ShowcaseTest, TheButtonDropsShardsThatAreSeenToLandOnTheTrack) {
    device.screenSize = {180, 320};
    SceneObject& block = *Spawn(BuildShowcase).Find("Block");
    RunFor(0.5f);
    EXPECT_LT(RedHeight(), 0.3f);

    Point(PointerEvent::Kind::Press, {90, 288});
    // Only queued here: the first frame of RunFor delivers it, one frame after the press.
    Input::Get().Push({PointerEvent::Kind::Release, {90, 288}});
    RunFor(3);

    EXPECT_GT(RedHeight(), 0.4f);
    for (const RigidBody* shard : block.GetAllInChildren<RigidBody>()) {
        EXPECT_NEAR(shard->Object().Position().y, 0.06f, 0.06f);
    }
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

}  // namespace
}  // namespace support
