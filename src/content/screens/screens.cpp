/*
 * Builds the canvases and screens of a scene and links them to one another. The popups and the
 * loading view come first, because the screens take references to them. Links that point forward,
 * such as those from the start screen to the HUD and the skin panels, are set at the end, when
 * both sides exist.
 */
#include "content/screens/screens.h"

#include "content/run/run.h"
#include "content/screens/cash_display.h"
#include "content/screens/hud.h"
#include "content/screens/level_complete.h"
#include "content/screens/level_fail.h"
#include "content/screens/loading_view.h"
#include "content/screens/notices.h"
#include "content/screens/offline_overlay.h"
#include "content/screens/rate_us.h"
#include "content/screens/settings_dialog.h"
#include "content/screens/start_screen.h"
#include "content/skins/skin_screens.h"
#include "screens/hud/ui_game_play.h"
#include "screens/level_end/multiplier_handler_ui.h"
#include "screens/start/main_panel.h"
#include "skins/panel/ui_skins_panel.h"
#include "skins/shop/ui_shop_panel.h"
#include "skins/unlock/ui_next_unlock_panel.h"

namespace content {
namespace {

// The orders of the canvases.
constexpr int kScreens = 0;
// The gap up to the next order is used: the video dialog takes 11, above the popups and below the
// loading view at 20.
constexpr int kPopups = 10;
constexpr int kLoading = 20;

}  // namespace

void BuildScreens(engine::SceneObject& scene, const RunParts& run) {
    // On each canvas, what is added later lies on top.
    engine::SceneObject& screens = AddCanvas(scene, "Screens", kScreens);
    engine::SceneObject& popups = AddCanvas(scene, "Popups", kPopups);
    View& loading = AddLoadingView(AddCanvas(scene, "Loading", kLoading));

    // First on this canvas, so the settings and the other popups lie over the notices.
    AddNoVideoRunNotices(popups);
    View& settings = AddSettingsDialog(popups);
    AdNotAvailablePanel& notice = AddNoVideoPopup(popups);
    AddRateUs(popups);
    AddOfflineOverlay(popups);
    AddNoVideoDialog(scene, kPopups + 1);

    MainPanel& start = AddStartScreen(screens, run.levelManager, notice);
    UIGamePlay& hud = AddHud(screens, run);
    AddLevelFail(screens, loading, notice);
    MultiplierHandlerUI& reward = AddLevelComplete(screens, loading, notice);
    // Needs the start screen to be built already, for it takes that screen's view and dereferences
    // its skins button.
    const SkinScreens skins = AddSkinScreens({.scene = scene,
                                              .canvas = screens,
                                              .mainCamera = run.camera.Object(),
                                              .startView = start.Object().Require<View>(),
                                              .loadingView = loading,
                                              .notice = notice,
                                              .skinsButton = *start._uISkinPanelButton});
    // Last on its canvas, so the cash lies over the screens added before it.
    AddCashDisplay(screens);

    start.gamePlayView = hud.Object().Require<View>();
    start.settingPanelView = settings;
    start._uIShopPanel = skins.shop;
    start._uISkinsPanel = skins.skins;
    hud._settingPanelView = settings;
    reward._uiNextUnlockPanel = skins.nextUnlock;
}

}  // namespace content
