/*
 * Checks which flags RuntimeData drops on a reset and which one only a SceneLoader clears, after a
 * delay.
 */
#include "core/runtime_data.h"

#include "support/engine_test.h"

namespace {

using KestrumStudio::Plugin::RuntimeData;
using RuntimeState = support::EngineTest;

TEST_F(RuntimeState, TheFinishedRunOutlastsAResetAndIsForgottenTwoSecondsIntoTheScene) {
    RuntimeData& data = RuntimeData::Instance();
    data.useMagnet = data.makeInvincible = data.IsComingFromGamePlayAfterCompletingLevel = true;
    data.Reset();
    EXPECT_FALSE(data.useMagnet || data.makeInvincible);

    Scene().Add<SceneLoader>();
    // 1.9 seconds stop just short of the delay; the 0.2 after them pass it.
    RunFor(1.9f);
    EXPECT_TRUE(data.IsComingFromGamePlayAfterCompletingLevel);
    RunFor(0.2f);
    EXPECT_FALSE(data.IsComingFromGamePlayAfterCompletingLevel);
}

}  // namespace
