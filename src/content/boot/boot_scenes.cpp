/*
 * Fills the first two scenes. Boot sets up the long-running services, the saved data and the ad
 * cards, and names the start-up scene as the next one; start-up then adds the ad manager, the
 * banner handling and the loader of the scene after it. Each manager sits on a child of its own.
 */
#include "content/boot/boot_scenes.h"

#include "ads/handle_banners.h"
#include "content/boot/ad_cards.h"
#include "content/boot/ad_settings.h"
#include "content/boot/settings.h"
#include "content/boot/title_screen.h"
#include "content/catalogue/catalogue.h"
#include "content/screens/wiring.h"
#include "core/data/data_handler.h"
#include "core/firebase_setup.h"
#include "core/internet_checker.h"
#include "core/preempt_anrs.h"
#include "core/remote_config.h"
#include "core/runtime_data.h"
#include "core/solar_engine_setup.h"
#include "engine/audio/haptics.h"
#include "gameplay/next_scene_loader.h"

namespace content {
namespace {

using namespace KestrumPlugin;
using namespace KestrumStudio::Plugin;
using engine::SceneObject;

template <class Manager>
Manager& AddManager(SceneObject& scene) {
    // The child is named after the manager's class.
    return scene.AddChild(engine::SimpleTypeName(typeid(Manager))).Add<Manager>();
}

void ApplySavedSettings() {
    const GameSettings& settings = DataHandler::Instance().GetGameSettings();
    // The setting says whether music is on, the audio whether it is muted, hence the negation.
    engine::Audio::Get().SetMuted(!settings.musicOn);
    engine::Haptics::Get().enabled = settings.hapticsOn;
}

}  // namespace

void BuildBoot(SceneObject& scene) {
    AddManager<FirebaseSetup>(scene).nextSceneName = kStartUpScene;
    auto& attribution = AddManager<SolarEngineSetup>(scene);
    attribution.appKey = Settings::Get().attributionAppKey;
    attribution.secondNetworkAppId = Settings::Get().secondNetworkAppId;
    AddManager<RemoteConfig>(scene);
    AddManager<InternetChecker>(scene);
    AddManager<PreemptANRs>(scene);
    AddManager<DataHandler>(scene).gameData = {.gameSetting = {.musicOn = true, .hapticsOn = true},
                                               ._skinsDataDB = Catalogue::Get().skins.FirstTree()};
    // The settings are read through the DataHandler instance, so this waits for the scene to start
    // instead of running while it is being built.
    WhenStarted(scene, ApplySavedSettings);
    AddManager<RuntimeData>(scene);
    // Added here and not again in start-up, because the cards outlive this scene. The title screen
    // is built in both.
    AddAdCards(scene);
    AddTitleScreen(scene);
}

void BuildStartUp(SceneObject& scene) {
    // CheckAdSettings goes through the same builder, so a mistake it reports would also stop this
    // call.
    BuildAdManager(scene.AddChild("HybridAdManager"), Settings::Get().ads);
    AddManager<HandleBanners>(scene);
    AddManager<NextSceneLoader>(scene);
    AddTitleScreen(scene);
}

}  // namespace content
