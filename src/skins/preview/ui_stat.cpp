#include "skins/preview/ui_stat.h"

#include "engine/ui/ui_tweens.h"

namespace {

constexpr float kCountSeconds = 1;

}  // namespace

void UIStat::Initialize(const StatSO& statSO) {
    // An earlier stat may still be counting.
    engine::tween::Kill(*_statText);
    engine::tween::Kill(*_statImage);
    _statName->text = statSO.StatName;
    engine::tween::Count(*_statText, 0, statSO.StatValue, kCountSeconds);
    _statImage->fillAmount = 0;
    engine::tween::Fill(*_statImage, static_cast<float>(statSO.StatValue) * 0.01f, kCountSeconds)
        .SetEase(engine::Ease::OutFlash);
}
