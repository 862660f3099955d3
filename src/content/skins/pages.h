#pragma once

#include "content/skins/skin_screens.h"
#include "engine/scene/scene_object.h"

/// The parts that the skins' screens are put together from.
namespace content {

UIShopPanel& AddShop(const SkinScreensHost& host);
UISkinsPanel& AddSkinsPanel(const SkinScreensHost& host);
UI_Next_Unlock_Panel& AddNextUnlockPanel(const SkinScreensHost& host);

/// A prefab: the card for a cash reward, waiting for `RewardCardPresenter::Present`.
void BuildRewardCard(engine::SceneObject& object);

}  // namespace content
