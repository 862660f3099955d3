#pragma once

#include "content/theme/layout.h"

class AdNotAvailablePanel;
class UI_Next_Unlock_Panel;
class UIShopPanel;
class UISkinPanelButton;
class UISkinsPanel;
class View;

namespace content {

/// What the skins' screens are built into and bound to.
struct SkinScreensHost {
    engine::SceneObject& scene;
    /// The screens are added on top of what it holds so far. They leave its top left free for the cash
    /// display.
    engine::SceneObject& canvas;
    /// Switched off while the skins panel is open.
    engine::SceneObject& mainCamera;
    View& startView;
    View& loadingView;
    AdNotAvailablePanel& notice;
    UISkinPanelButton& skinsButton;
};

struct SkinScreens {
    UIShopPanel& shop;
    UISkinsPanel& skins;
    UI_Next_Unlock_Panel& nextUnlock;
};

/// The start screen's round skins button, with its badge.
UISkinPanelButton& AddSkinsButton(engine::SceneObject& parent, const Place& place);

/// The shop, the skins panel and the next-unlock panel, all hidden, and the ticks that their free items need.
SkinScreens AddSkinScreens(const SkinScreensHost& host);

}  // namespace content
