#include "screens/connectivity/ui_internet_checker.h"

#include "ads/hybrid_ad_manager.h"
#include "kit/ui_effects.h"
#include "services/reachability.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void UIInternetChecker::Initialize() {
    _canvasGroup = Object().Require<engine::CanvasGroup>();
    _uINoInternetPopup->Initialize();
    _uIInternetSearchingPanel->Initialize();
    _uINoInternetPopup->OnTryAgainButtonPressedEvent.Connect(
        this, &UIInternetChecker::OnTryAgainButtonPressedEvent);
    _uIInternetSearchingPanel->OnInternetFound.Connect(this, &UIInternetChecker::OnInternetFound);
    _uIInternetSearchingPanel->OnInternetNotFound.Connect(this, &UIInternetChecker::OnInternetNotFound);
    CheckInternetConnection();
}

void UIInternetChecker::CheckInternetConnection() {
    if (services::Reachability::Get().Current() != services::Network::NotReachable) return;
    _uINoInternetPopup->Show(0);
    Show();
}

void UIInternetChecker::Show() {
    kit::FadeIn(*_canvasGroup, kFadeSeconds);
}

void UIInternetChecker::Hide() {
    kit::FadeOut(*_canvasGroup, kFadeSeconds);
}

void UIInternetChecker::Destroy() {
    _uINoInternetPopup->Destroy();
    _uINoInternetPopup->OnTryAgainButtonPressedEvent.DisconnectAll(this);
    _uIInternetSearchingPanel->OnInternetFound.DisconnectAll(this);
    _uIInternetSearchingPanel->OnInternetNotFound.DisconnectAll(this);
}

void UIInternetChecker::OnInternetFound() {
    Hide();
    KestrumPlugin::HybridAdManager::Instance().InitializeHybridAdManager();
}

void UIInternetChecker::OnInternetNotFound() {
    _uINoInternetPopup->Show(kFadeSeconds);
}
