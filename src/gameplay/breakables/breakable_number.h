#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/breakables/mesh_breaker.h"
#include "gameplay/player/number.h"

/// The shards of a digit or of a block, with their breaker on the same object.
class BreakableNumber : public Number {
public:
    bool isInit = false;

    ::MeshBreaker* MeshBreaker() const { return _meshBreaker; }

    void Init() override;
    void Show() override { Switch(true); }
    void Hide() override { Switch(false); }
    /// Needs `Init`, and the breaker's, to have run.
    void BreakMesh() override;
    void HideBreakMesh() override {}

protected:
    void OnStart() override { Init(); }

private:
    void Switch(bool on);

    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::Ref<::MeshBreaker> _meshBreaker;
};
