/*
 * Holds SDL's joystick subsystem for the object's lifetime and searches for a controller anew on
 * each Play, so the choice follows what is connected at that moment.
 */
#include "engine/platform/rumble.h"

#include <SDL.h>

#include "engine/base/math.h"

namespace engine {
namespace {

/// SDL owns what is opened here, until the joysticks are shut down.
SDL_Joystick* FindMotors() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // One that is already open is reused, since each further SDL_JoystickOpen would add to its
        // reference count.
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (!joystick) joystick = SDL_JoystickOpen(index);
        if (joystick && SDL_JoystickHasRumble(joystick)) return joystick;
    }
    return nullptr;
}

Uint16 Strength(float share) {
    return static_cast<Uint16>(Clamp01(share) * SDL_MAX_UINT16);
}

}  // namespace

Rumble::Rumble() : available_(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}

Rumble::~Rumble() {
    if (available_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void Rumble::Play(float amplitude, float frequency, float seconds) {
    SDL_Joystick* motors = available_ ? FindMotors() : nullptr;
    if (!motors || seconds <= 0) return;
    // An amplitude of 0.8 at frequency 0.25 gives 0.6 to the slow motor and 0.2 to the fast one.
    SDL_JoystickRumble(motors, Strength(amplitude * (1 - frequency)), Strength(amplitude * frequency),
                       static_cast<Uint32>(seconds * 1000));
}

}  // namespace engine
