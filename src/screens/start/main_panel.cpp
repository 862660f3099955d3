/*
 * Sets up the start screen, shows its view, and ties its buttons to the panels they open.
 * `OnEnable` hides the banner and attaches the menu event and the settings button. `OnStart` runs
 * `Init` for the view, the shop and the upgrade buttons, and then prepares the hand guide and the
 * skins parts. `OnDestroy` takes the shop, the skins parts and the button handlers down again.
 */
#include "screens/start/main_panel.h"

#include "ads/hybrid_ad_manager.h"
#include "core/data/data_handler.h"
#include "core/firebase_setup.h"
#include "core/runtime_data.h"
#include "engine/platform/device.h"
#include "kit/ui_effects.h"
#include "screens/start/upgrade_buttons.h"
#include "skins/panel/ui_skin_panel_button.h"
#include "skins/panel/ui_skins_panel.h"
#include "skins/shop/ui_shop_panel.h"

namespace {

using namespace KestrumPlugin;
using namespace KestrumStudio::Plugin;

constexpr float kWobbleDelay = 0.2f;

void LogOnce(bool& sent, std::string_view eventName) {
    // `exchange` marks the event as sent and returns the old flag, so the first call logs and
    // later ones do nothing. The callers pass flags kept in `RuntimeData` and not in the panel, so
    // a new panel does not log again while those stay set.
    if (!std::exchange(sent, true)) FirebaseSetup::Instance().LogEvent(eventName);
}

}  // namespace

void MainPanel::OnEnable() {
    HybridAdManager::Instance().HandleMRec(BannerFunctionToExecute::Hide);
    EventManager::AddListener(this, &MainPanel::OnMainMenuShow);
    AddButtonListeners();
}

void MainPanel::OnStart() {
    Init();
    handGuideAnimation->Object().SetActive(true);
    handGuideAnimation->Play();
    _uISkinPanelButton->Initialize();
    _uISkinPanelButton->OnSkillsPanelButtonPressed.Connect(this, &MainPanel::OnSkillsPanelButtonPressed);
    _uISkinsPanel->Initialize(DataHandler::Instance().GetAllSkinsData());
}

void MainPanel::OnDestroy() {
    // `Init` sets the flag as its last step; without it, the shop and the skins parts were not set
    // up from here.
    if (!isInit) return;
    RemoveButtonListeners();
    _uIShopPanel->Destroy();
    // `Clear` drops every handler on the shop button, whereas the settings button loses only this
    // panel's own.
    _uIShopPanelButton->onClick.Clear();
    _uISkinPanelButton->Destroy();
    _uISkinsPanel->Destroy();
}

void MainPanel::Init() {
    _view = Object().Require<View>();
    // Attached before the `Show` below, so that the first showing already reaches `OnViewShow`
    // with its wobble and its log entry.
    _view->onShow.Connect(this, &MainPanel::OnViewShow);
    _view->onHide.Connect(this, &MainPanel::OnViewHide);
    _uIShopPanel->Initialize();
    _uIShopPanelButton->onClick.Connect(this, &MainPanel::OnShopPanelButtonPressed);
    _view->Show(0);
    // Fills in captions, prices and colors before the buttons are switched on, so they do not
    // appear with old contents.
    increaseIncomeButton->Init();
    increaseNumberButton->Init();
    increaseIncomeButton->Object().SetActive(true);
    increaseNumberButton->Object().SetActive(true);
    isInit = true;
}

void MainPanel::OpenTollbrookGameLink(const std::string& url) {
    FirebaseSetup::Instance().LogEvent("Cross_Promotion_Link_Click", "Cross_Promotion_Link_Click_Key",
                                       "Mireclaw");
    engine::Device::Get().OpenUrl(url);
}

void MainPanel::OnMainMenuShow(const ShowMainMenuEvent& /*event*/) {
    // Needs the `_view` that `Init` looks up, so the event has to come after `OnStart`.
    _view->Show(0);
}

void MainPanel::OnViewShow() {
    PlayButtonTween();
    LogOnce(RuntimeData::Instance().Session_Start_To_Main_Menu_Bool, "Session_Start_To_Main_Menu");
}

void MainPanel::OnViewHide() {
    // Hiding the view stands for the start of play, because `OnSwipe` hides it as it shows the
    // gameplay view.
    LogOnce(RuntimeData::Instance().Session_Start_To_Gameplay_Bool, "Session_Start_To_Gameplay");
}

void MainPanel::PlayButtonTween() {
    // All three get the same delay, so the buttons wobble together.
    kit::Wobble(increaseIncomeButton->Object()).SetDelay(kWobbleDelay);
    kit::Wobble(increaseNumberButton->Object()).SetDelay(kWobbleDelay);
    kit::Wobble(settingsButton->Object()).SetDelay(kWobbleDelay);
}

void MainPanel::AddButtonListeners() {
    settingsButton->onClick.Connect(this, &MainPanel::OnSettingsButtonPress);
}

void MainPanel::RemoveButtonListeners() {
    settingsButton->onClick.Disconnect(this, &MainPanel::OnSettingsButtonPress);
}

void MainPanel::OnSettingsButtonPress() {
    HybridAdManager::Instance().ShowInterstitial();
    // Follows directly, without waiting for a result from the ad call.
    settingPanelView->Show(0);
}

void MainPanel::OnShopPanelButtonPressed() {
    _uIShopPanel->Show();
}

void MainPanel::OnSkillsPanelButtonPressed() {
    _uISkinsPanel->ShowView();
}
