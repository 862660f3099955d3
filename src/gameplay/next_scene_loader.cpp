/*
 * Once the ad manager reports that it has started, a routine shows the medium rectangles for four
 * seconds, hides them, waits a remotely configured number of seconds more and then loads the
 * gameplay scene.
 */
#include "gameplay/next_scene_loader.h"

#include "ads/handle_banners.h"
#include "core/events/listen_while_enabled.h"
#include "core/remote_config.h"

using KestrumPlugin::RemoteConfig;

namespace {

constexpr float kMRecSeconds = 4;

}  // namespace

void NextSceneLoader::OnCreate() {
    KestrumPlugin::ListenWhileEnabled(this, &NextSceneLoader::OnAdManagerInitializedEvent);
}

void NextSceneLoader::OnAdManagerInitializedEvent(const KestrumPlugin::AdManagerInitializedEvent& /*event*/) {
    StartRoutine(LoadGameplaySceneWithDelay());
}

engine::Routine NextSceneLoader::LoadGameplaySceneWithDelay() {
    HandleBanners::Instance().ShowMrecBanners();
    co_await engine::Wait{kMRecSeconds};
    HandleBanners::Instance().HideMrecBanners();
    // Read after the first wait, not when the routine starts, and taken as whole seconds.
    const std::int64_t seconds =
        RemoteConfig::Instance().GetRemoteConfigLong(AD_Manager_Wait_Time_Before_Loading_Gameplay, 0);
    co_await engine::Wait{static_cast<float>(static_cast<std::int32_t>(seconds))};
    engine::World::Get().LoadScene("GamePlay");
}
