#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

/// Draws frames with no display, in a context of its own. Throws `FatalError` when anything fails.
class Screenshots {
public:
    Screenshots();
    ~Screenshots();

    /// Has the driver build its shaders, as the window's loop does.
    void WarmUp();
    /// Draws the current frame to the last pixel, and keeps nothing of it.
    void Draw();
    /// The current frame at the device's screen size.
    Bitmap Take();
    void Save(const std::string& pngPath);
    /// Of the last frame taken.
    int DrawCalls() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
