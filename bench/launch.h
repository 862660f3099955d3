#pragma once

namespace bench {

enum class ShaderCache { Kept, Off };

/// Starts the game's own program in a window, and answers the milliseconds until it has shown a frame. With
/// the driver's cache off, that is the first launch on a machine.
double TimeLaunch(ShaderCache cache);

}  // namespace bench
