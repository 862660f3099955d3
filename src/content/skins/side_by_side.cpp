#include "content/skins/side_by_side.h"

#include "engine/platform/device.h"
#include "engine/ui/canvas.h"

namespace content {
namespace {

using engine::Vec3;

/// In canvas units: the window must be this wide, and the display and the sheet move this far apart.
constexpr float kWideEnough = 2400;
constexpr float kDisplayShift = -600;
const Vec3 kSheetShift{820, 420, 0};
constexpr float kSheetScale = 1.6f;
/// Canvas units to one unit of the studio, at the model's distance from its camera.
constexpr float kUnitsPerStudioUnit = 398;

bool IsWide() {
    return engine::Device::Get().screenSize.x / engine::Canvas::PixelsPerUnit() >= kWideEnough;
}

}  // namespace

void SideBySide::OnStart() {
    for (const auto& part : display) displayRest_.push_back(part->LocalPosition());
    sheetRest_ = sheet->LocalPosition();
    cameraRest_ = camera->LocalPosition();
}

void SideBySide::OnLateUpdate() {
    const bool wide = IsWide();
    for (std::size_t i = 0; i < display.size(); ++i) {
        display[i]->SetLocalPosition(displayRest_[i] + (wide ? engine::kRight * kDisplayShift : Vec3{0}));
    }
    sheet->SetLocalPosition(sheetRest_ + (wide ? kSheetShift : Vec3{0}));
    sheet->SetLocalScale(Vec3{wide ? kSheetScale : 1, wide ? kSheetScale : 1, 1});
    camera->SetLocalPosition(cameraRest_ -
                             (wide ? engine::kRight * (kDisplayShift / kUnitsPerStudioUnit) : Vec3{0}));
}

}  // namespace content
