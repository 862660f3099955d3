#pragma once

#include "engine/render/label_3d.h"
#include "engine/tween/tween.h"
#include "gameplay/track/counting_box.h"

/// The cutter box: takes the whole part of its value evenly over `duration`, however large that is.
class Cube_Cutter_Test : public CountingBox {
public:
    float value = 10;
    float duration = 2;
    float playerSpeedToSet = 0;
    engine::Ref<engine::Label3D> _text;

    void Init() override;
    void Interact() override;
    void StopInteract() override;
    void InteractionCompleted() override;
    void Reset(const PlayerReviveEvent& event) override;
    void StopCutterInteration(const LevelFailedEvent& event) override;

    void StartAnimation();
    /// For authoring: writes the value on the box and into its object's name.
    void ChangeTextAndName();

private:
    void CutDownTo(float remaining);
    void KillSequence();

    int previousValue = 0;
    engine::Tween mySequence;
    bool isSequenceRunning = false;
    float moveDistance = 0;
};
