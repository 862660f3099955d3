/*
 * Turns images and particles into triangles for the batch. An image that would show nothing is
 * dropped first; the others may clear or veil what lies beneath, are fitted and moved onto whole
 * pixels, and end as a grid of cells or, for a clockwise fill, as a fan. Particles go straight to
 * the grid, one after another. Shapes are worked out in an element's own units, and become window
 * pixels only in the corners given to the batch.
 */
#include "engine/ui/paint/image_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/device.h"
#include "engine/ui/graphics.h"
#include "engine/ui/particle_image.h"

namespace engine::paint {
namespace {

/// From this many pixels on, a plain middle is worth two more draw calls to go without its texture.
constexpr float kLargeMiddle = 20'000;
constexpr float kTolerance = 1e-4f;
/// A sector is cut into eighths, whose outer sides lie along the rectangle's.
constexpr float kEighth = 0.125f;

// Mirrored and half-turned elements count as upright too, as their sides still follow the pixel
// rows; a quarter turn does not.
bool IsUpright(const UiTransform& transform) {
    return std::abs(transform.xAxis.y) + std::abs(transform.yAxis.x) < kTolerance;
}

/// Moves an upright, unscaled rectangle onto whole pixels, where its picture is sharpest.
void SnapToPixels(const UiTransform& transform, Vec2& min, Vec2& max) {
    const float scale = Canvas::PixelsPerUnit();
    if (distance(transform.xAxis, Vec2{scale, 0}) + distance(transform.yAxis, Vec2{0, -scale}) > kTolerance)
        return;
    // Size and place are rounded apart, so that a height of 10.4 pixels is 10 wherever it lies.
    // Rounding both edges would make it 11 from 0.3 to 10.7.
    const Vec2 size = glm::max(glm::round((max - min) * scale), Vec2{1}) / scale;
    min = transform.FromWindow(glm::round(transform.ToWindow(min))).value_or(min);
    max = min + size;
}

/// Of one colour, and upright.
bool IsPlainRectangle(const Image& image, const UiElement& element) {
    return !image.sprite && image.fill == Image::Fill::Whole && IsUpright(element.transform);
}

bool CoversTheWindow(const UiElement& element) {
    // Two opposite pixel centres are enough, because only upright rectangles are asked about.
    const Vec2 lastPixel = Device::Get().screenSize - 0.5f;
    return element.Contains(Vec2{0.5f}) && element.Contains(lastPixel);
}

}  // namespace

void ImagePainter::Paint(const Image& image, const UiElement& element, Ink ink) {
    ink.tint *= image.color;
    Vec2 size = element.Size();
    // The negated comparison makes a NaN amount count as empty as well.
    const bool isEmpty = image.fill != Image::Fill::Whole && !(image.fillAmount > 0);
    if (ink.tint.a <= 0 || size.x <= 0 || size.y <= 0 || isEmpty) return;
    const bool isPlain = IsPlainRectangle(image, element);
    const bool isOpaque = isPlain && ink.tint.a >= 1;
    if (isPlain && CoversTheWindow(element)) {
        // Nothing collected so far can be seen behind this image, so its triangles are dropped.
        // `Clear` also opens all rows again, which is why `Cover` has to come later.
        if (isOpaque)
            batch_.Clear(Device::Get().screenSize);
        else
            batch_.Veil(ink.tint.a);
    }

    if (image.sprite && image.keepAspect) {
        const Vec2 natural = pictures_.SizeOf(image.sprite);
        // The smaller ratio fits both sides: a 200x100 picture in 300x300 takes min(1.5, 3) and
        // becomes 300x150.
        size = natural * std::min(size.x / natural.x, size.y / natural.y);
    }
    Vec2 min = element.Center() - size / 2.0f;
    Vec2 max = min + size;
    SnapToPixels(element.transform, min, max);
    if (isOpaque) {
        // The y axis flips on the way to the window, so the corners have to be sorted again.
        const Vec2 corner = element.transform.ToWindow(min), opposite = element.transform.ToWindow(max);
        batch_.Cover(glm::min(corner, opposite), glm::max(corner, opposite));
    }
    const Brush brush = BrushFor(image.sprite, size, ink, element.transform);
    if (image.fill == Image::Fill::Clockwise) return PaintSector(brush, min, max, Clamp01(image.fillAmount));
    PaintStretched(image, brush, min, max);
}

void ImagePainter::Paint(const ParticleImage& emitter, const UiElement& element, Ink ink) {
    if (emitter.Particles().empty()) return;
    const Vec2 shape{1, emitter.aspect};
    // One picture, chosen for the largest size, serves all the particles; the transform is filled
    // in for each below.
    Brush brush = BrushFor(emitter.sprite, shape * emitter.size.max, ink, {});
    const UiTransform& space = element.transform;
    for (const ParticleImage::Particle& particle : emitter.Particles()) {
        if (particle.size <= 0) continue;
        const Vec2 right{std::cos(radians(particle.angle)), std::sin(radians(particle.angle))};
        const Vec2 half = shape * particle.size / 2.0f;
        // Starts from `ink`, not from the brush, or each particle would be tinted by those before
        // it.
        brush.ink.tint = ink.tint * particle.color;
        brush.transform = {space.ToWindow(particle.position), space.Direction(right),
                           space.Direction({-right.y, right.x})};
        PaintCells(brush, {-half.x, half.x}, {-half.y, half.y});
    }
}

ImagePainter::Brush ImagePainter::BrushFor(const Sprite& sprite, Vec2 size, Ink ink,
                                           const UiTransform& transform) {
    const Pictures::Picture picture = sprite ? pictures_.Of(sprite, size) : Pictures::Picture{};
    ink.page = picture.region.page;
    return {picture, ink, transform};
}

void ImagePainter::PaintStretched(const Image& image, const Brush& brush, Vec2 min, Vec2 max) {
    const Pictures::Picture& picture = brush.picture;
    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const float border =
        std::min({picture.border / Canvas::PixelsPerUnit(), (max.x - min.x) / 2, (max.y - min.y) / 2});
    const auto stopsAlong = [&](int axis, Image::Fill fill) {
        // For a bar 100 wide filled to 0.5, `end` is 50. With a border of 10 the stops span 0 to
        // 50; at 0.05 they span 0 to 20, room for both caps, and are cut at 5. Without a border
        // they span 0 to 100 and are cut at `end`.
        const float end = mix(min[axis], max[axis], image.fill == fill ? Clamp01(image.fillAmount) : 1);
        // A sliced bar grows with its far cap on; any other picture is uncovered.
        Stops stops{min[axis], border > 0 ? std::max(end, min[axis] + 2 * border) : max[axis]};
        // The second value is the border's share of the picture: 12 pixels of 48 are 0.25, at
        // whatever size it is drawn.
        if (border > 0) stops.Slice(border, picture.border / picture.pixels[axis]);
        stops.CutAt(end);
        return stops;
    };
    PaintCells(brush, stopsAlong(0, Image::Fill::LeftToRight), stopsAlong(1, Image::Fill::BottomToTop));
}

void ImagePainter::PaintCells(const Brush& brush, Stops columns, Stops rows) {
    const auto& [picture, ink, transform] = brush;
    const bool isUpright = IsUpright(transform);
    if (!isUpright) {
        // One window pixel in the element's units: 0.5 where a unit is 2 pixels long.
        columns.Feather(1 / length(transform.xAxis));
        rows.Feather(1 / length(transform.yAxis));
    }
    const auto corner = [&](std::size_t column, std::size_t row) {
        const Stops::Stop &x = columns[column], &y = rows[row];
        return Corner{brush.transform.ToWindow({x.position, y.position}),
                      brush.picture.region.At({x.share, y.share}), x.coverage * y.coverage};
    };
    for (std::size_t row = 0; row + 1 < rows.Count(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.Count(); ++column) {
            const std::array cell{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                  corner(column, row + 1)};
            // Opposite corners give the size of an upright cell only, hence the test of
            // `isUpright` below.
            const Vec2 pixels = glm::abs(cell[2].position - cell[0].position);
            const bool isLargeMiddle =
                isUpright && row == 1 && column == 1 && pixels.x * pixels.y > kLargeMiddle;
            if (!isLargeMiddle || !picture.plainMiddle) {
                batch_.AddQuad(ink, cell);
            } else if (picture.plainMiddle->a > 0) {
                // Without a page the batch paints the tint alone, so the middle's colour goes into
                // it. A middle with alpha 0 adds no triangles at all.
                batch_.AddQuad({.tint = ink.tint * *picture.plainMiddle, .greyness = ink.greyness}, cell);
            }
        }
    }
}

void ImagePainter::PaintSector(const Brush& brush, Vec2 min, Vec2 max, float turns) {
    const auto corner = [&](Vec2 share) {
        return Corner{brush.transform.ToWindow(mix(min, max, share)), brush.picture.region.At(share)};
    };
    const auto rim = [&](float turn) {
        const Vec2 heading{std::sin(radians(360 * turn)), std::cos(radians(360 * turn))};
        // Dividing by the longer side pushes the heading out to the rectangle's edge. Turn 0 gives
        // the share {0.5, 1}, the middle of the top, and turn 0.125 gives {1, 1}, its right
        // corner.
        return corner(0.5f + 0.5f * heading / std::max(std::abs(heading.x), std::abs(heading.y)));
    };
    // Steps of an eighth put a rim point on each corner passed, which a longer side would cut off.
    // A fill of 0.3 makes triangles to 0.125, 0.25 and 0.3.
    for (float turn = 0; turn < turns; turn += kEighth) {
        batch_.AddTriangle(brush.ink, {corner(Vec2{0.5f}), rim(turn), rim(std::min(turn + kEighth, turns))});
    }
}

}  // namespace engine::paint
