#pragma once

#include "core/events/events.h"
#include "gameplay/track/obstacle.h"

/// A box that counts the runner down while it shrinks before it. A fail stops the cut; a revive restores
/// every box, also those already passed.
class CountingBox : public Obstacle {
public:
    bool canReducePlayerSpeedOnInteract = false;
    engine::Ref<engine::AudioSource> cutAudioSource;
    bool CanReducePlayerSpeedOnInteract = false;

    void Init() override;
    void StopInteract() override;
    virtual void InteractionCompleted();
    virtual void Reset(const PlayerReviveEvent& event);
    virtual void StopCutterInteration(const LevelFailedEvent& event) = 0;

protected:
    void OnDestroy() override;

    bool _stopInterraction = false;
    int _initialValue = 0;

private:
    void OnRevive(const PlayerReviveEvent& event) { Reset(event); }
    void OnFail(const LevelFailedEvent& event) { StopCutterInteration(event); }

    engine::Vec3 _initialScale{1};
    engine::Vec3 _initialPosition{0};
};
