/*
 * Lays out the settings dialog: a row with a switch for sound, one for vibration, and a button to
 * close it. The view and the panel component share one object, and the panel is given the
 * switches, the button and the sounds that it works with.
 */
#include "content/screens/settings_dialog.h"

#include "content/screens/wiring.h"
#include "content/theme/theme.h"
#include "screens/popups/settings_panel.h"

namespace content {
namespace {

using engine::SceneObject;

engine::Toggle& AddRow(SceneObject& dialog, float down, const char* name, const char* icon,
                       const char* title) {
    SceneObject& row = AddWell(dialog, Top(0, down, 700, 160)).Object();
    AddIcon(row, Left(90, 0, 110, 110), icon);
    AddBody(row, Left(320, 0, 300, 80), title, 58, colors::kInk).align = engine::Label::Align::Left;
    return AddSwitch(row, name, Right(126, 0, 190, 100));
}

}  // namespace

View& AddSettingsDialog(SceneObject& canvas) {
    View& view = AddView(canvas, "Settings");
    auto& panel = view.Object().Add<SettingsPanel>();
    AddDimmer(view.Object());

    SceneObject& dialog = AddDialog(view.Object(), "Dialog", Center(0, 0, 820, 760), "SETTINGS");
    panel.soundsToggle = AddRow(dialog, 210, "settings.sound", "sound", "Sound");
    // Each row is 160 high, so a step of 184 leaves 24 between them.
    panel.hapticsToggle = AddRow(dialog, 394, "settings.haptics", "haptics", "Vibration");
    // Made without a sound of its own; the panel is given a source for its buttons below.
    panel.closeButton = AddButton(dialog, "settings.close", Bottom(0, 150, 380, 150),
                                  {.paint = Paint::Blue, .icon = "check", .caption = "DONE", .sound = false})
                            .button;

    panel.dlgBg = dialog;
    // Two separate sources, so that the opening sound and the toggle sound each keep their own
    // clip.
    panel.dlgOpenAudioSource = AddSound(dialog, "panel_open");
    panel.buttonAudioSource = AddSound(dialog, "toggle");
    return view;
}

}  // namespace content
