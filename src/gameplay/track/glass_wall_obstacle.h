#pragma once

#include "engine/audio/haptics.h"
#include "engine/render/label_3d.h"
#include "gameplay/track/obstacle.h"

class MeshBreaker;

/// Shatters for a runner of at least its value, and throws a smaller one back. Either way it takes nothing.
class GlassWallObstacle : public Obstacle {
public:
    int value = 0;
    engine::Ref<engine::Label3D> textMeshPro;
    /// The runner's speed once the wall has broken.
    float increasePlayerSpeed = 0;

    void Init() override;
    void Interact() override;

private:
    engine::Ref<MeshBreaker> _meshBreaker;
    engine::Ref<engine::HapticSource> hapticSource;
};
