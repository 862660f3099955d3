#pragma once

#include "core/data/skins_data_db.h"
#include "skins/panel/badged_button.h"

class UISkinsPanel;

/// Opens the page of one skin type, and carries that page's count of new skins.
class UISkinTypeTab : public BadgedButton {
public:
    SkinType _skinSelectionTabType = SkinType::None;
    engine::Ref<engine::Label> _tabText;
    /// Carries the change of the count, not the total.
    engine::Signal<int> OnLabelUpdate;

    SkinType SkinSelectionTabType() const { return _skinSelectionTabType; }

    void Initialize(UISkinsPanel& uISkinsPanel);
    void UpdateLabel(int count) override;

    /// Tabs have no selected look.
    void SetBackgroundImageToSelectImage() {}
    void SetBackgroundImageToUnSelectImage() {}

private:
    void OnButtonPressed();
    void StartBob() override { bob_.Start(); }

    engine::Ref<UISkinsPanel> _uISkinsPanel;
};
