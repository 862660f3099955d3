#include "screens/hud/progress_bar.h"

#include "engine/scene/scene_object.h"

float ProgressBar::GetDistance() const {
    return engine::distance(player->Position(), endLinePosition);
}

void ProgressBar::OnStart() {
    endLinePosition = finishPoint->Position();
    maxDistance = GetDistance();
}

void ProgressBar::OnUpdate() {
    if (player->Position().z > endLinePosition.z) return;
    progressBar->fillAmount = maxDistance == 0 ? 0 : engine::Clamp01(1 - GetDistance() / maxDistance);
}
