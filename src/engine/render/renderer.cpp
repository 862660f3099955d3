#include "engine/render/renderer.h"

#include <optional>
#include <string_view>

#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/world/world_painter.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

bool IsSoftwareDriver() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
}

}  // namespace

struct Renderer::Painters {
    /// Made at first use, so that a first frame with no camera is on screen sooner.
    WorldPainter& World() { return world ? *world : world.emplace(edges == Edges::Multisampled); }

    Edges edges;
    UiPainter ui{};
    std::optional<WorldPainter> world{};
};

Renderer::Renderer() : Renderer(IsSoftwareDriver() ? Edges::Filtered : Edges::Multisampled) {}

Renderer::Renderer(Edges edges) : painters_(std::make_unique<Painters>(edges)) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    const long callsBefore = gl::DrawCallsMade();
    const Physics::SmoothedPoses smoothedPoses;
    const glm::ivec2 size{Device::Get().screenSize};
    glViewport(0, 0, size.x, size.y);
    if (Camera::AllLive().empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        painters_->World().Paint(*Camera::AllLive().back(), size);
    }
    painters_->ui.Paint();
    drawCalls_ = static_cast<int>(gl::DrawCallsMade() - callsBefore);
}

void Renderer::WarmUp() {
    painters_->World().WarmUp(glm::ivec2{Device::Get().screenSize});
}

}  // namespace engine
