/*
 * Builds the hidden overlay for a lost connection: a dimmer, a dialog with a retry button, and a
 * panel for the time spent searching. One checker sits on the overlay and is given both, each a
 * hidden group with a component of its own, so that either can show without the other. The helpers
 * lay things out and fill in fields; the connection itself is not tested here.
 */
#include "content/screens/offline_overlay.h"

#include "content/screens/wiring.h"
#include "content/theme/theme.h"
#include "screens/connectivity/ui_internet_checker.h"

namespace content {
namespace {

using engine::SceneObject;

UINoInternetPopup& AddPopup(SceneObject& overlay) {
    SceneObject& root = AddHiddenGroup(overlay, "No internet").Object();
    auto& popup = root.Add<UINoInternetPopup>();
    popup._panelShowSound = engine::AudioClip("notice");
    AddSound(root);

    SceneObject& dialog = AddDialog(root, "Dialog", Center(0, 0, 820, 860), "NO INTERNET", Paint::Red);
    SceneObject& disc = AddPill(dialog, Top(0, 270, 300, 300), colors::kMist).Object();
    // What is left of the icon while it blinks.
    AddIcon(disc, Stretch(44), "wifi_off").color.a = 0.25f;
    // Lies exactly over the faint copy, so this one can vanish and still leave a trace. Only this
    // one is handed to the popup.
    popup._wifiImage = AddIcon(disc, Stretch(44), "wifi_off");
    AddBody(dialog, Top(0, 520, 700, 130), "Check your connection\nand try again.", 50);
    popup._tryAgainButton =
        AddButton(dialog, "offline.retry", Bottom(0, 150, 540, 150), {Paint::Green, "retry", "TRY AGAIN"})
            .button;
    return popup;
}

UIInternetSearchingPanel& AddSearchingPanel(SceneObject& overlay) {
    SceneObject& root = AddHiddenGroup(overlay, "Searching").Object();
    auto& panel = root.Add<UIInternetSearchingPanel>();
    SceneObject& sheet = AddPanel(root, "Sheet", Center(0, 0, 700, 640));
    panel._searchingCircleImage = AddIcon(sheet, Top(0, 250, 380, 380), "spinner");
    panel._searchingCircleImage->color = colors::kBlue;
    // A sibling of the circle, not its child, so turning the circle leaves this icon upright.
    AddIcon(sheet, Top(0, 246, 150, 150), "wifi");
    AddBody(sheet, Bottom(0, 124, 600, 80), "Searching...", 60, colors::kInk);
    return panel;
}

}  // namespace

void AddOfflineOverlay(SceneObject& canvas) {
    SceneObject& overlay = AddHiddenGroup(canvas, "Offline").Object();
    auto& checker = overlay.Add<UIInternetChecker>();
    // Added before the popup and the panel, so that both lie on top of it.
    AddDimmer(overlay);
    checker._uINoInternetPopup = AddPopup(overlay);
    checker._uIInternetSearchingPanel = AddSearchingPanel(overlay);
}

}  // namespace content
