#pragma once

#include "engine/scene/scene_object.h"

class AdNotAvailablePanel;
class UILockedNotification;
class UINotEnoughCurrencyDialog;

/// What the skins panel answers with when a skin cannot be had. Both begin switched off.
namespace content {

UILockedNotification& AddLockedToast(engine::SceneObject& page);
UINotEnoughCurrencyDialog& AddNotEnoughCashDialog(engine::SceneObject& page, AdNotAvailablePanel& notice);

}  // namespace content
