#pragma once

#include "catalogue/skin_so.h"
#include "engine/ui/graphics.h"

/// Shows one stat: its name, a number that counts up and a bar that fills.
class UIStat : public engine::Component {
public:
    engine::Ref<engine::Label> _statName;
    engine::Ref<engine::Label> _statText;
    engine::Ref<engine::Image> _statImage;

    void Initialize(const StatSO& statSO);
};
