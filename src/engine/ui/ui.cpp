/*
 * Answers what lies under the pointer and what can be seen, by walking the UI afresh for each
 * question. Presses, releases and the list of reachable controls share one hit test, so they agree
 * on what covers what. Between a press and the next event other than a move, the pressed control
 * is the only state kept.
 */
#include "engine/ui/ui.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

constexpr float kVisibleAlpha = 0.5f;
constexpr float kOpaqueAlpha = 0.99f;
/// The area of an element scaled to a hundredth of its size, over its own.
constexpr float kVisibleArea = 1e-4f;

// Blocked without a control means that something took the press but nothing reacts, as with a
// panel or a disabled button.
struct Hit {
    bool blocked = false;
    /// The control that would take the press; null when there is none or it is not interactable.
    Control* control = nullptr;
};

bool TakesPresses(const UiElement& element) {
    if (element.IsControl()) return true;
    const auto* image = LiveComponent<Image>(*element.object);
    return image && image->blocksPointer;
}

Hit HitAt(Vec2 position) {
    Hit hit;
    WalkUi([&](const UiElement& element) {
        // Elements below can still take presses if their group is independent of this one, so the
        // walk goes on for those alone.
        if (!element.blocksRaycasts) return element.HasIndependentGroupBelow();
        if (element.Contains(position) && TakesPresses(element)) {
            const bool usable = element.control && element.control->interactable && element.interactable;
            // Later elements are painted over earlier ones, so each hit replaces the last and the
            // walk never stops early.
            hit = {true, usable ? element.control : nullptr};
        }
        return true;
    });
    return hit;
}

bool IsInWindow(const UiElement& element) {
    const Vec2 center = element.WindowCenter();
    const Vec2 window = Device::Get().screenSize;
    return center.x >= 0 && center.y >= 0 && center.x <= window.x && center.y <= window.y;
}

/// A page or a panel that has faded in all the way, as against a dimmer.
bool IsOpaque(const UiElement& element) {
    const auto* image = LiveComponent<Image>(*element.object);
    // The alphas multiply: an opaque image in a group at 0.98 does not hide what is behind it yet.
    return image && image->blocksPointer && image->color.a * element.alpha >= kOpaqueAlpha;
}

template <class Visit>
void ForEachVisible(Visit visit) {
    const float smallestArea = kVisibleArea * Canvas::PixelsPerUnit() * Canvas::PixelsPerUnit();
    WalkUi([&](const UiElement& element) {
        if (element.alpha <= kVisibleAlpha) return element.HasIndependentGroupBelow();
        // What lies below a collapsed element is skipped with it. One whose centre is outside the
        // window is only passed over, as its children may lie inside.
        if (std::abs(element.transform.Determinant()) < smallestArea) return false;
        if (IsInWindow(element)) visit(element);
        return true;
    });
}

}  // namespace

bool Ui::HandlePointer(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    if (event.kind == Kind::Move) return false;

    // Any event but a move ends the hold. The member is emptied before `Click` runs, so whatever
    // that sets off finds no control held.
    const Ref<Control> held = std::exchange(pressed_, nullptr);
    // Read before `SetPressed(false)` changes the answer.
    const bool wasPressed = held && held->IsPressed();
    if (held) held->SetPressed(false);

    // A click needs the release to land on the control that took the press; sliding off it first
    // cancels the click.
    if (event.kind == Kind::Release && wasPressed && held && HitAt(event.position).control == held)
        held->Click();
    if (event.kind != Kind::Press) return false;

    const Hit hit = HitAt(event.position);
    pressed_ = hit.control;
    if (hit.control) hit.control->SetPressed(true);
    // True even without a usable control, so a press on a blocking panel counts as taken.
    return hit.blocked;
}

std::vector<Ui::ReachableControl> Ui::ReachableControls() const {
    if (Engine::Get().IsMinimised()) return {};
    std::vector<UiElement> visible;
    ForEachVisible([&](const UiElement& element) {
        if (element.IsControl() && element.Size().x > 0 && element.Size().y > 0) visible.push_back(element);
    });
    std::vector<ReachableControl> reachable;
    for (const UiElement& element : visible) {
        const Vec2 center = element.WindowCenter();
        // A control that is covered at its centre, or not interactable, gets a different answer or
        // null here and is left out.
        if (HitAt(center).control == element.control) reachable.push_back({element.object->name, center});
    }
    return reachable;
}

std::vector<std::string> Ui::VisibleTexts() const {
    std::vector<std::pair<const Label*, Vec2>> seen;
    ForEachVisible([&](const UiElement& element) {
        // Labels gathered so far lie beneath this element. Its own label is added only afterwards,
        // so text on the same object as an opaque image stays.
        if (IsOpaque(element))
            std::erase_if(seen, [&](const auto& below) { return element.Contains(below.second); });
        const auto* label = LiveComponent<Label>(*element.object);
        // A label at 0.8 in a group at 0.6 comes to 0.48 and is left out.
        if (label && !label->text.empty() && label->color.a * element.alpha > kVisibleAlpha)
            seen.emplace_back(label, element.WindowCenter());
    });
    std::vector<std::string> texts;
    for (const auto& [label, center] : seen) texts.push_back(label->text);
    return texts;
}

}  // namespace engine
