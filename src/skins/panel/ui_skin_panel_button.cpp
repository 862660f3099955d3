#include "skins/panel/ui_skin_panel_button.h"

#include "engine/tween/tween.h"

void UISkinPanelButton::StartBob() {
    if (bob_.IsPlaying()) return;
    engine::tween::Kill(*_labelGO);
    bob_.Start();
}
