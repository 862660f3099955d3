#pragma once

#include "engine/render/label_3d.h"
#include "gameplay/track/obstacle.h"

/// Changes the runner's number in one step.
class FlagObstacle : public Obstacle {
public:
    int value = 0;
    engine::Ref<engine::Label3D> textMeshPro;

protected:
    /// Raises the flag's event amid its sound and its burst, and hides the flag.
    void Break(void (*raise)(int amount));
};

class PlusFlagObstacle : public FlagObstacle {
public:
    void Init() override;
    void Interact() override;
};

/// Stays standing when the runner cannot pay it.
class MinusFlagObstacle : public FlagObstacle {
public:
    void Init() override;
    void Interact() override;
};
