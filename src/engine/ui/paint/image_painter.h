#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/paint/batch.h"
#include "engine/ui/paint/pictures.h"
#include "engine/ui/paint/stops.h"

namespace engine {
class Image;
class ParticleImage;
}  // namespace engine

namespace engine::paint {

/// Turns images and particles into triangles. The ink brings what they inherit: alpha, shade and greyness.
class ImagePainter {
public:
    ImagePainter(Batch& batch, Pictures& pictures) : batch_(batch), pictures_(pictures) {}

    void Paint(const Image& image, const UiElement& element, Ink ink);
    void Paint(const ParticleImage& emitter, const UiElement& element, Ink ink);

private:
    /// An image's picture and ink, and where it goes. Without a sprite, the picture is empty.
    struct Brush {
        Pictures::Picture picture;
        Ink ink;
        UiTransform transform;
    };

    Brush BrushFor(const Sprite& sprite, Vec2 size, Ink ink, const UiTransform& transform);
    void PaintStretched(const Image& image, const Brush& brush, Vec2 min, Vec2 max);
    void PaintCells(const Brush& brush, Stops columns, Stops rows);
    void PaintSector(const Brush& brush, Vec2 min, Vec2 max, float turns);

    Batch& batch_;
    Pictures& pictures_;
};

}  // namespace engine::paint
