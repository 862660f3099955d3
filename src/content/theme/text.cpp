/*
 * Builds labels under a parent object. The plain kind sets text, size and color, and a heading
 * takes that label and adds an outline and a drop shadow.
 */
#include "content/theme/text.h"

namespace content {
namespace {

// Fractions of the type's size.
constexpr float kOutline = 0.085f;
constexpr float kDrop = 0.06f;

}  // namespace

engine::Label& AddHeading(engine::SceneObject& parent, const Place& place, std::string text, float size,
                          engine::Color color, engine::Color outline) {
    engine::Label& label = AddBody(parent, place, std::move(text), size, color);
    label.outlineColor = outline;
    // Both scale with the type, so size 100 gets an outline of 8.5 and a drop of 6.
    label.outlineWidth = size * kOutline;
    label.shadowDrop = size * kDrop;
    return label;
}

engine::Label& AddBody(engine::SceneObject& parent, const Place& place, std::string text, float size,
                       engine::Color color) {
    auto& label = AddRect(parent, "Text", place).Add<engine::Label>();
    label.text = std::move(text);
    label.size = size;
    label.color = color;
    return label;
}

}  // namespace content
