#pragma once

#include <optional>

#include "engine/render/label_3d.h"
#include "gameplay/track/counting_box.h"

/// The minus box: takes its value in equal steps.
class MinusNumberObstacle : public CountingBox {
public:
    int value = 0;
    int valueToDecrease = 1;
    float reducedSpeed = 0;
    float duration = 1;
    engine::Ref<engine::Label3D> textMeshPro;

    void Init() override;
    void Interact() override;
    void StopInteract() override;
    void Reset(const PlayerReviveEvent& event) override;
    void StopCutterInteration(const LevelFailedEvent& event) override;

    /// Counts down its own copy of the value, a step every `interval` seconds.
    engine::Routine UpdateText(int count, float interval);

private:
    std::optional<engine::RoutineHandle> _updateTextCoroutine;
};
