#pragma once

#include "screens/connectivity/ui_internet_searching_panel.h"
#include "screens/connectivity/ui_no_internet_popup.h"

/// Covers a game that starts offline, until one of the player's tries finds a connection; then it starts the
/// ads. Its object has a canvas group.
class UIInternetChecker : public engine::Component {
public:
    engine::Ref<UINoInternetPopup> _uINoInternetPopup;
    engine::Ref<UIInternetSearchingPanel> _uIInternetSearchingPanel;

    void Initialize();
    void CheckInternetConnection();
    void Show();
    void Hide();
    void Destroy();

    void OnTryAgainButtonPressedEvent() { _uIInternetSearchingPanel->Show(); }
    void OnInternetFound();
    void OnInternetNotFound();

protected:
    void OnStart() override { Initialize(); }
    void OnDestroy() override { Destroy(); }

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};
