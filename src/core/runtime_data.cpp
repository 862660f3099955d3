/*
 * Prepares the device when the game starts, and clears the state that one run leaves for the next.
 */
#include "core/runtime_data.h"

#include "engine/audio/haptics.h"
#include "engine/platform/device.h"

using KestrumStudio::Plugin::RuntimeData;

namespace {

constexpr float kWakeUpAmplitude = 0.01f;
constexpr float kWakeUpSeconds = 0.1f;
constexpr float kSecondsToForgetRun = 2;

}  // namespace

void RuntimeData::OnStart() {
    engine::Device::Get().KeepScreenAwake();
    engine::Haptics::Get().PlayConstant(kWakeUpAmplitude, 0, kWakeUpSeconds);
}

// The multiplier, the skin and the flags of sent events are left alone, so they carry over into
// the next run.
void RuntimeData::Reset() {
    useMagnet = false;
    makeInvincible = false;
    currentRewardOnLevelComplete = 0;
}

void SceneLoader::OnStart() {
    CallLater(kSecondsToForgetRun, &SceneLoader::SceneLoad);
}

void SceneLoader::SceneLoad() {
    RuntimeData::Instance().IsComingFromGamePlayAfterCompletingLevel = false;
}
