/*
 * Opens and closes the notice by fading its canvas group. Start must come first, since it finds
 * that group and connects the close button.
 */
#include "kit/ad_not_available_panel.h"

#include "engine/scene/scene_object.h"
#include "kit/ui_effects.h"

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void AdNotAvailablePanel::Show() {
    kit::Reopen(*_canvasGroup, kFadeSeconds);
}

void AdNotAvailablePanel::OnCloseButtonPressed() {
    kit::FadeOutThenUnblock(*_canvasGroup, kFadeSeconds);
}

void AdNotAvailablePanel::OnStart() {
    _canvasGroup = Object().Require<engine::CanvasGroup>();
    _closeButton->onClick.Connect(this, &AdNotAvailablePanel::OnCloseButtonPressed);
}
