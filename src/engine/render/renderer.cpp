#include "engine/render/renderer.h"

#include <optional>

#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/world/world_painter.h"
#include "engine/ui/still_screen.h"
#include "engine/ui/ui_painter.h"

namespace engine {

struct Renderer::Painters {
    /// Made at first use, so that a first frame with no camera is on screen sooner.
    WorldPainter& World() { return world ? *world : world.emplace(); }

    UiPainter ui{};
    std::optional<WorldPainter> world{};
};

Renderer::Renderer() : painters_(std::make_unique<Painters>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    const long callsBefore = gl::DrawCallsMade();
    const Physics::SmoothedPoses smoothedPoses;
    const glm::ivec2 size{Device::Get().screenSize};
    glViewport(0, 0, size.x, size.y);
    painters_->ui.Gather();
    const Vec2 openRows = painters_->ui.OpenRows();
    const bool isWorldSeen = openRows.x < openRows.y;  // The UI may hide it all.
    if (isWorldSeen && Camera::AllLive().empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (isWorldSeen) {
        painters_->World().Paint(*Camera::AllLive().back(), size, openRows, StillScreen::IsAnyShown());
    }
    painters_->ui.Paint();
    drawCalls_ = static_cast<int>(gl::DrawCallsMade() - callsBefore);
}

void Renderer::WarmUp() {
    painters_->World().WarmUp(glm::ivec2{Device::Get().screenSize});
}

}  // namespace engine
