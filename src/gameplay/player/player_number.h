#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/player/number.h"

class NumberBehaviour;

/// One digit model of the runner.
class PlayerNumber : public Number {
public:
    bool isInit = false;
    bool isHidden = false;

    void Init() override;
    void Show() override;
    /// Also makes its collider a trigger, for good.
    void Hide() override;
    /// Its shards wear its skin.
    void BreakMesh() override;
    void HideBreakMesh() override;

private:
    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<Number> brokenNumber;
};

/// Passes on what a digit model touches: track numbers, saws that break, and jump pads.
class CheckTriggerPlayerNumber : public engine::Component {
public:
    bool isInit = false;

    void Init(NumberBehaviour* numberBehaviour);
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<NumberBehaviour> _numberBehaviour;
};
