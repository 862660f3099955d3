#include "engine/render/renderer.h"

#include <optional>

#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/world/world_painter.h"
#include "engine/scene/clock.h"
#include "engine/ui/still_screen.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

/// Behind a still screen, the frame is put together in a picture of its own, kept upside down as the world's
/// kept picture is: where the world stands and the UI has not changed, the last frame's pixels are still
/// right, and only the rest is painted again.
class StillFrame {
public:
    /// Binds the picture, and answers whether it holds the last frame's.
    bool Begin(glm::ivec2 size) {
        const long now = Clock::Get().FrameNumber();
        const bool isSameSize = picture_ && picture_->Whole().max == size;
        if (!isSameSize) picture_.emplace(size.x, size.y, gl::Texels::Bgra);
        picture_->Bind();
        const long last = std::exchange(frame_, now);
        return isSameSize && last == now - 1;
    }
    const gl::Framebuffer& Picture() const { return *picture_; }

private:
    std::optional<gl::Framebuffer> picture_;
    long frame_ = -1;
};

void Scissor(const gl::PixelRect& pixels) {
    glEnable(GL_SCISSOR_TEST);
    const glm::ivec2 size = pixels.max - pixels.min;
    glScissor(pixels.min.x, pixels.min.y, size.x, size.y);
}

}  // namespace

struct Renderer::Painters {
    /// Made at first use, so that a first frame with no camera is on screen sooner.
    WorldPainter& World() { return world ? *world : world.emplace(); }

    UiPainter ui{};
    std::optional<WorldPainter> world{};
    StillFrame still{};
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
    const bool hasCamera = !Camera::AllLive().empty();
    if (isWorldSeen && hasCamera && StillScreen::IsAnyShown()) {
        DrawStill(size, openRows);
    } else {
        if (isWorldSeen && !hasCamera) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        } else if (isWorldSeen) {
            painters_->World().Paint(*Camera::AllLive().back(), size, openRows);
        }
        painters_->ui.Paint();
    }
    drawCalls_ = static_cast<int>(gl::DrawCallsMade() - callsBefore);
}

void Renderer::DrawStill(glm::ivec2 size, Vec2 rows) {
    GLint destination = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
    StillFrame& still = painters_->still;
    const bool holdsLast = still.Begin(size);
    WorldPainter& world = painters_->World();
    if (world.PaintStill(*Camera::AllLive().back(), size, rows, painters_->ui.WorldShows())) {
        painters_->ui.Paint(true);
    } else {
        const paint::Changes changes = holdsLast ? painters_->ui.Changed() : paint::Changes::All(size);
        // In turn, so that where two overlap, the UI is drawn there once over the world.
        for (const gl::PixelRect& changed : changes.Rects()) {
            world.ShowKept(changed);
            Scissor(changed);
            painters_->ui.Paint(true);
            glDisable(GL_SCISSOR_TEST);
        }
    }
    still.Picture().CopyTo(destination, true);
}

void Renderer::WarmUp() {
    painters_->World().WarmUp(glm::ivec2{Device::Get().screenSize});
}

}  // namespace engine
