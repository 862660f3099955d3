/*
 * Plays a clip by sending one pulse to the device, then waiting out its length before the next.
 */
#include "engine/audio/haptics.h"

#include "engine/platform/device.h"

namespace engine {

void Haptics::PlayConstant(float amplitude, float frequency, float seconds) {
    if (enabled) Device::Get().Vibrate(amplitude, frequency, seconds);
}

void HapticSource::Play() {
    StartRoutine(PlayPulses());
}

Routine HapticSource::PlayPulses() {
    // The loop holds its place in `clip` across the waits, so the clip must stay unchanged while
    // it plays.
    for (const Pulse pulse : clip) {
        Haptics::Get().PlayConstant(pulse.amplitude, pulse.frequency, pulse.seconds);
        co_await Wait{pulse.seconds};
    }
}

}  // namespace engine
