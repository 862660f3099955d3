#include "skins/panel/ui_skin_type_tab.h"

#include "kit/ui_effects.h"
#include "skins/panel/ui_skins_panel.h"

void UISkinTypeTab::Initialize(UISkinsPanel& uISkinsPanel) {
    _uISkinsPanel = uISkinsPanel;
    InitializeButton({this, &UISkinTypeTab::OnButtonPressed});
    _tabText->text = _skinSelectionTabType == SkinType::Flags ? "Flags" : "None";
}

void UISkinTypeTab::UpdateLabel(int count) {
    BadgedButton::UpdateLabel(count);
    OnLabelUpdate.Emit(count);
}

void UISkinTypeTab::OnButtonPressed() {
    kit::Bounce(Object()).OnComplete(
        {this, [this] { _uISkinsPanel->OpenSkinSelectionType(_skinSelectionTabType); }});
}
