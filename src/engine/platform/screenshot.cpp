/*
 * Draws frames in a hidden context and copies them into bitmaps or PNG files. Save goes through
 * Take, and Take through Draw, so each picture is a newly drawn frame. The target follows the
 * device's screen size, which is read again at every draw.
 */
#include "engine/platform/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/owned.h"
#include "engine/platform/device.h"
#include "engine/platform/gl_window.h"
#include "engine/render/gl/objects.h"
#include "engine/render/renderer.h"

namespace engine {

struct Screenshots::Parts {
    // Declared first so that the context is current before the renderer and target are made, and
    // outlives both when they are destroyed.
    GlWindow context{Device::Get().screenSize};
    Renderer renderer;
    std::optional<gl::Framebuffer> target;
    glm::ivec2 size{0};
};

Screenshots::Screenshots() {
    // SDL would turn SIGINT and SIGTERM into events, which nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Made only after the hint is set, because building the context starts SDL's video.
    parts_ = std::make_unique<Parts>();
}

Screenshots::~Screenshots() = default;

void Screenshots::Draw() {
    const glm::ivec2 size{Device::Get().screenSize};
    // The size starts at zero, so the first draw makes the target; later ones replace it only when
    // the screen size has changed.
    if (std::exchange(parts_->size, size) != size) parts_->target.emplace(size.x, size.y);
    parts_->renderer.Draw();
    glFinish();
}

void Screenshots::WarmUp() {
    Draw();
    parts_->renderer.WarmUp();
    // Comes last, once the draw and the warm-up have run the driver's compiler.
    parts_->context.ReleaseDriverCode();
}

Bitmap Screenshots::Take() {
    Draw();
    const glm::ivec2 size = parts_->size;
    Bitmap picture{size.x, size.y};
    for (int row = 0; row < size.y; ++row) {
        // OpenGL counts rows from the bottom and the bitmap from the top: at a height of 960, row
        // 0 reads y 959. Alpha is then made opaque.
        glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, picture.At(0, row));
        for (int column = 0; column < size.x; ++column) picture.At(column, row)[3] = 255;
    }
    if (const GLenum error = glGetError()) throw FatalError(Format("OpenGL reported error {:#x}.", error));
    return picture;
}

void Screenshots::Save(const std::string& pngPath) {
    Bitmap picture = Take();
    // The surface borrows the bitmap's pixels without copying them, so the picture has to outlive
    // it.
    const Owned<SDL_Surface, SDL_FreeSurface> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                           picture.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32)};
    if (!surface || IMG_SavePNG(surface.get(), pngPath.c_str()) != 0) {
        throw FatalError(Format("Cannot write {}: {}", pngPath, SDL_GetError()));
    }
}

int Screenshots::DrawCalls() const {
    return parts_->renderer.DrawCalls();
}

}  // namespace engine
