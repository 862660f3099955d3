#pragma once

#include <cstdint>
#include <vector>

#include "core/events/events.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/player/number.h"

/// A number on the track: blue to absorb, red while it is bigger than the runner, gold for a bonus, or green
/// for one that costs a video. Only one that is authored as bigger follows the runner's number.
class EnemyNumber : public Number {
public:
    bool isInit = false;
    bool isHidden = false;
    bool isBiggerNumber = false;
    bool isGreenNumber = false;
    bool isBonusNumber = false;
    /// The digits come first, in reading order. Left empty, it is filled from the object and its children.
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    engine::MaterialRef redMaterial;
    engine::MaterialRef blueMaterial;
    engine::MaterialRef bonusMaterial;

    void Init() override;
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    void BreakMesh() override;
    void HideBreakMesh() override {}

    /// Makes it untouchable while the magnet pulls it in.
    void Deactivate() { _collider->SetEnabled(false); }
    /// Neither hidden nor being pulled in.
    bool IsTouchable() const { return _collider && _collider->IsLive(); }
    /// Switches a green number on or off by whether a video is ready.
    void GreenNumberRewardedCheck();
    /// Colours it against the number that the run started with.
    void ConfigureNumberSettings();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void AssignReferences();
    void SetShown(bool shown);
    void Judge(bool isBigger);
    void Paint(const engine::MaterialRef& material);
    void OnPlayerStartingNumber(const PlayerStartingNumberEvent& e) { _playerStartingNo = e.StartingNo; }
    void OnPlayerNumberUpdate(const PlayerNumberUpdateEvent& e);

    engine::Ref<engine::Collider> _collider;
    std::int64_t _playerStartingNo = 0;
};
