/*
 * Brings up setup, remote configuration and the ad manager in that order, so that a test begins
 * with loaded ads and empty records. The ad units are built from their class names, two
 * identifiers each.
 */
#include "support/managers_test.h"

#include "ads/units/ad_units.h"
#include "core/firebase_setup.h"
#include "core/remote_config.h"

namespace support {

using namespace KestrumPlugin;

AbstractAd& AddUnit(engine::SceneObject& parent, const std::string& className) {
    AbstractAd& unit = *AddAdUnit(parent.AddChild(className), className);
    unit.adIds = {className + "-1", className + "-2"};
    unit.debugAd = true;
    // Fills in what follows from the class; before this a unit still has the base's Banner and Hi.
    unit.UpdateScript();
    return unit;
}

void BuildAdManager(engine::SceneObject& object) {
    auto& manager = object.Add<HybridAdManager>();
    for (const char* name :
         {"AdMobAppOpenHi", "MaxAppOpenLo", "MaxInterstitialHi", "MaxInterstitialLo", "MaxRewardedHi",
          "MaxRewardedLo", "AdmobBanner", "MaxBanner", "AdMobMRec", "MaxMRec"}) {
        manager.allAds.emplace_back(AddUnit(object, name));
    }
}

ManagersTest::ManagersTest() {
    // With the switches given, the units log no warnings about missing values.
    SetServices(R"({"remoteConfig": {"Use_AppOpen_MultiAdUnit": true, "Use_Interstitial_MultiAdUnit": true,
                                     "Use_Rewarded_MultiAdUnit": true, "Ad_Manager_Loading_Time": 0}})");
    FirebaseSetup::Instance();
    RemoteConfig::Instance();
    RunFor(0.5f);
    Spawn(BuildAdManager);
    RunFor(4);
    // Drops what the start itself recorded. `log.problems` is kept, so a warning from the start
    // still shows up in a test that checks it.
    dataFolder.Write("analytics.jsonl", "");
    dataFolder.Write("attribution.jsonl", "");
    log.lines.clear();
}

void ManagersTest::RunOutOfVideos() {
    for (AbstractAd* unit : Ads().allAds) {
        if (unit->adType != AdType::RewardedVideo) continue;
        unit->AdReady = false;
        // Marked as loading too, so that the unit does not begin a load that would make it ready
        // again.
        unit->LoadingCycleRunning = true;
    }
}

}  // namespace support
