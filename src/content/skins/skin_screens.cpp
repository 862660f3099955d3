/*
 * Adds the round skins button and, in one call, the skins' screens with the tick system they
 * share.
 */
#include "content/skins/skin_screens.h"

#include "content/skins/pages.h"
#include "content/skins/widgets.h"
#include "content/theme/theme.h"
#include "skins/panel/ui_skin_panel_button.h"
#include "skins/timers/ui_time_tick_system.h"

namespace content {

UISkinPanelButton& AddSkinsButton(engine::SceneObject& parent, const Place& place) {
    const ButtonParts parts =
        AddRoundButton(parent, "skins", place, {.paint = Paint::Purple, .icon = "skins", .caption = "SKINS"});
    auto& button = parts.object.Add<UISkinPanelButton>();
    AddBadgeTo(button, parts.face);
    return button;
}

SkinScreens AddSkinScreens(const SkinScreensHost& host) {
    host.scene.AddChild("Ticks").Add<UITimeTickSystem>().StartTimeTickSystem();
    // A braced list is evaluated from left to right, so this order is also the one in which the
    // screens are laid on the canvas.
    return {AddShop(host), AddSkinsPanel(host), AddNextUnlockPanel(host)};
}

}  // namespace content
