#pragma once

#include <vector>

#include "engine/base/ambient.h"
#include "engine/scene/component.h"

namespace engine {

/// Vibration, where the device has it, behind one switch.
class Haptics : public Ambient<Haptics> {
public:
    bool enabled = true;

    void PlayConstant(float amplitude, float frequency, float seconds);
};

/// Plays an authored haptic clip: constant pulses, one after the other.
class HapticSource : public Component {
public:
    struct Pulse {
        float amplitude;
        float frequency;
        float seconds;
    };

    std::vector<Pulse> clip;

    void Play();

private:
    Routine PlayPulses();
};

}  // namespace engine
