#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/ambient.h"
#include "engine/base/math.h"

namespace engine {

/// What the game asks of the machine it runs on. This base is a machine with no screen, on which nothing
/// happens and the date stands still; the window and the playtest tool each bring their own.
class Device : public Ambient<Device> {
public:
    /// In pixels.
    Vec2 screenSize{540, 960};

    virtual ~Device() = default;

    /// The local date and time, as seconds since the local midnight that began 1970.
    virtual double LocalTime() const { return 0; }
    /// Of the regional number format.
    virtual std::string DecimalSeparator() const { return "."; }
    virtual void KeepScreenAwake() {}
    /// Amplitude and frequency run from 0 to 1.
    virtual void Vibrate(float /*amplitude*/, float /*frequency*/, float /*seconds*/) {}

    /// Opens an http or https address in the browser; anything else is refused with a warning.
    void OpenUrl(std::string_view url);

protected:
    virtual void OpenWebAddress(std::string_view /*url*/) {}
};

}  // namespace engine
