#pragma once

#include "ads/hybrid_ad_manager.h"
#include "support/saved_data.h"
#include "support/services_test.h"

namespace support {

/// A fixture in which the managers have started as in the game: analytics is ready, and every ad is
/// loaded. After an ad has closed, its unit needs `kReloadSeconds` to hold the next. The records are a new
/// player's, with no skins.
class ManagersTest : public ServicesTest, public SavedData {
protected:
    static constexpr float kReloadSeconds = 0.5f;

    ManagersTest();

    static KestrumPlugin::HybridAdManager& Ads() { return KestrumPlugin::HybridAdManager::Instance(); }
    /// From now on no rewarded video is ready.
    void RunOutOfVideos();
};

/// A debugging unit of that class below `parent`, whose identifiers are the class's name with "-1" and "-2".
KestrumPlugin::AbstractAd& AddUnit(engine::SceneObject& parent, const std::string& className);
/// The ad manager with the game's ten units.
void BuildAdManager(engine::SceneObject& object);

}  // namespace support
