/*
 * Sorts the live canvases for drawing and gives the scale they share.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/platform/device.h"

namespace engine {

const std::vector<Canvas*>& Canvas::InDrawingOrder() {
    static std::vector<Canvas*> sorted;
    sorted = AllLive();
    std::ranges::sort(sorted, {}, [](const Canvas* canvas) {
        return std::pair{canvas->order, canvas->enabledAs_};
    });
    return sorted;
}

float Canvas::PixelsPerUnit() {
    // The floor of one pixel keeps the scale above 0, as layout divides by it. A 540x1920 window
    // gives min(0.5, 1) = 0.5.
    const Vec2 fit = glm::max(Device::Get().screenSize, Vec2{1}) / kReferenceSize;
    return std::min(fit.x, fit.y);
}

void Canvas::OnEnable() {
    static long enabledSoFar = 0;
    enabledAs_ = ++enabledSoFar;
    Listed::OnEnable();
}

}  // namespace engine
