#pragma once

#include "core/events/events.h"
#include "engine/audio/audio.h"

class Number;

/// Breaks the runner, unless that is shielded: then it is the block that breaks, until the next revive.
class RedBlock : public engine::Component {
public:
    /// A `BreakableNumber`. It must start before the block does, which switches it off: put it earlier in the
    /// hierarchy.
    engine::Ref<Number> _breakableNumber;
    /// Shown while the block is whole. It may be the block's own object.
    engine::Ref<engine::SceneObject> block;
    engine::Ref<engine::AudioSource> _audioSource;

    void BreakMesh();
    void Reset();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnPlayerReviveEventReceived(const PlayerReviveEvent& /*event*/) { Reset(); }

    bool _isMeshBreaked = false;
};
