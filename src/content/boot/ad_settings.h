#pragma once

#include "ads/abstract_ad.h"
#include "engine/base/asset_node.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Below `assets/`.
inline constexpr std::string_view kAdSettingsFile = "settings/ads.json";

/// The unit that one entry of the settings' "units" describes, on a new child.
KestrumPlugin::AbstractAd& AddAuthoredAdUnit(engine::SceneObject& parent, const engine::AssetNode& entry);
/// Puts the ad manager on the object, and its units below it.
void BuildAdManager(engine::SceneObject& object, const engine::AssetNode& settings);
/// Throws `FatalError` over a mistake, such as two units in one role or a required role with none.
void CheckAdSettings(const engine::AssetNode& settings);

}  // namespace content
