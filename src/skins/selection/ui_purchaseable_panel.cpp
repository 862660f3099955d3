#include "skins/selection/ui_purchaseable_panel.h"

void UIPurchaseablePanel::Initialize() {
    _canvasGroup = Object().Require<engine::CanvasGroup>();
    bob_.Bind(*_notificationRectTransform);
}

void UIPurchaseablePanel::Show() {
    _canvasGroup->SetShown(true);
    StartNotificationAnimation();
}

void UIPurchaseablePanel::Hide() {
    _canvasGroup->SetShown(false);
    StopNotificationAnimation();
}
