#include "content/skins/side_by_side.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

/// In canvas units: the window must be this wide for the two to stand side by side.
constexpr float kWideEnough = 2400;
/// The display's width, the sheet's size at rest, and what lies between them and around them.
constexpr float kDisplayWidth = 1080;
const Vec2 kSheetSize{1050, 762};
constexpr float kGap = 60;
constexpr float kMargin = 60;
constexpr float kLargestScale = 1.6f;
/// How far the tab's left edge lies in from the sheet's, and its middle above the sheet's top.
const Vec2 kTabOverlap{45, 32};
/// In a wide window the canvas is 1920 high, so the column between the banners reaches this far up and down;
/// the row at its top ends this far up.
constexpr float kColumnTop = 830;
constexpr float kTopRowBottom = 690;
/// The corner's row is placed from the column's right edge, which lies this far from the middle.
constexpr float kColumnHalfWidth = 540;
/// Canvas units to one unit of the studio, at the model's distance from its camera.
constexpr float kUnitsPerStudioUnit = 398;

void MoveTo(engine::SceneObject& part, Vec2 middle, Vec2 size, float scale) {
    auto& rect = part.Require<engine::UiRect>();
    rect.anchorMin = rect.anchorMax = Vec2{0.5f};
    rect.size = size;
    part.SetLocalPosition(Vec3{middle, 0});
    part.SetLocalScale(Vec3{scale, scale, 1});
}

void Shift(const std::vector<engine::Ref<engine::SceneObject>>& parts, float x) {
    for (const auto& part : parts) part->SetLocalPosition(part->LocalPosition() + engine::kRight * x);
}

}  // namespace

void SideBySide::OnStart() {
    auto keep = [this](const engine::Ref<engine::SceneObject>& part) {
        const auto& rect = part->Require<engine::UiRect>();
        rests_.push_back({part, rect.anchorMin, rect.anchorMax, rect.size, part->LocalPosition()});
    };
    for (const auto& part : display) keep(part);
    for (const auto& part : corner) keep(part);
    keep(sheet);
    keep(tab);
    cameraRest_ = camera->LocalPosition();
}

void SideBySide::OnLateUpdate() {
    // Only when the window changes, so as to leave the buttons' own scale tweens alone.
    const float canvasWidth = engine::Device::Get().screenSize.x / engine::Canvas::PixelsPerUnit();
    if (canvasWidth == placedFor_) return;
    placedFor_ = canvasWidth;
    PlaceAtRest();
    if (canvasWidth >= kWideEnough) PlaceWide(canvasWidth);
}

void SideBySide::PlaceWide(float canvasWidth) {
    const float scale =
        std::min(kLargestScale, (canvasWidth - 2 * kMargin - kDisplayWidth - kGap) / kSheetSize.x);
    const Vec2 sheetSize = kSheetSize * scale;
    const float left = -(kDisplayWidth + kGap + sheetSize.x) / 2;
    const float displayShift = left + kDisplayWidth / 2;
    Shift(display, displayShift);
    camera->SetLocalPosition(cameraRest_ - engine::kRight * (displayShift / kUnitsPerStudioUnit));

    // The sheet, with the tab on its top edge, is centred between the column's bottom and the row at its top.
    const Vec2 tabSize = tab->Require<engine::UiRect>().size;
    const float tabAbove = kTabOverlap.y + tabSize.y / 2;
    const float sheetTop = (kTopRowBottom - kColumnTop) / 2 - (tabAbove - sheetSize.y) / 2;
    const Vec2 sheetTopLeft{left + kDisplayWidth + kGap, sheetTop};
    MoveTo(*sheet, sheetTopLeft + Vec2{sheetSize.x, -sheetSize.y} / 2.0f, kSheetSize, scale);
    MoveTo(*tab, sheetTopLeft + Vec2{kTabOverlap.x * scale + tabSize.x / 2, kTabOverlap.y}, tabSize, 1);
    Shift(corner, canvasWidth / 2 - kColumnHalfWidth);
}

void SideBySide::PlaceAtRest() {
    for (const Rest& rest : rests_) Restore(rest);
    camera->SetLocalPosition(cameraRest_);
}

void SideBySide::Restore(const Rest& rest) {
    auto& rect = rest.part->Require<engine::UiRect>();
    rect.anchorMin = rest.anchorMin;
    rect.anchorMax = rest.anchorMax;
    rect.size = rest.size;
    rest.part->SetLocalPosition(rest.position);
    rest.part->SetLocalScale(Vec3{1});
}

}  // namespace content
