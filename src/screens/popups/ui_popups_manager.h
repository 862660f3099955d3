#pragma once

#include "engine/scene/component.h"

class UIRateusPopup;

/// Asks for a rating: at every launch once more than five levels are played, and once ever after a run, when
/// more than three are.
class UIPopupsManager : public engine::Component {
public:
    engine::Ref<UIRateusPopup> _uIRateusPopup;

    void ShowRateUsDialog();

protected:
    void OnStart() override;

private:
    int _totalCompletedLevelsCount = 0;
};
