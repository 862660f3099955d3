/*
 * Builds the notices for when no video can be played: a popup with an OK button, a card and a
 * toast for use during a run, and a dialog on a canvas of its own. The first three start in hidden
 * groups, and the run's card also closes when the level ends. The dialog cannot start switched
 * off, so DialogEntrance takes it through its first moments.
 */
#include "content/screens/notices.h"

#include "content/screens/wiring.h"
#include "content/theme/theme.h"
#include "kit/ad_not_available_panel.h"
#include "kit/rewarded_video_notices.h"

namespace content {
namespace {

using engine::SceneObject;

/// Lets its object be on while the scene is created, so that the singleton beside it registers, and switches
/// it off before it is ever drawn. From then on it pops the card in whenever the object is switched on.
class DialogEntrance : public engine::Component {
public:
    engine::Ref<SceneObject> card;

private:
    void OnStart() override {
        hasStarted_ = true;
        Object().SetActive(false);
    }
    // The first call comes while the scene is created, before OnStart, and must neither sound nor
    // animate. Later calls need an AudioSource on the same object and a card that is set, both of
    // which AddNoVideoDialog provides.
    void OnEnable() override {
        if (!hasStarted_) return;
        Object().Require<engine::AudioSource>().Play();
        PopIn(*card);
    }

    bool hasStarted_ = false;
};

// Two cards share these lines, one 780 wide and one 650, so everything is placed from the left.
// The texts end at 390 + 205 = 595, which fits the narrower card and leaves the wider one room for
// its close button.
void AddNoVideoLines(SceneObject& card) {
    AddIcon(card, Left(110, 6, 116, 116), "no_video");
    AddBody(card, Left(390, 32, 410, 64), "No video right now", 46, colors::kInk);
    AddBody(card, Left(390, -24, 410, 56), "Please try again later.", 36);
}

void AddToast(SceneObject& column) {
    SceneObject& root = AddHiddenGroup(column, "Toast", Top(0, 424, 760, 84)).Object();
    auto& toast = root.Add<UIRewardedVideoNotAvailableNotificationPanel>();
    // The toast is given the plate and not the root, so moving it leaves the group where it is.
    // The text is a child of the plate and moves along.
    toast._rectTransform = AddPlate(root, Stretch()).Object();
    toast._notificationText = AddHeading(*toast._rectTransform, Stretch(40, 0, 40, 0), "", 44);
    toast._audioClip = engine::AudioClip("notice");
    toast._audioSource = AddSound(root);
}

void AddRunCard(SceneObject& column) {
    SceneObject& root = AddHiddenGroup(column, "No video card").Object();
    auto& panel = root.Add<UIRewardedVideoNotAvailablePanel>();
    // Left open, it would lie over the next screen's title.
    WhenRaised<LevelCompleteEvent, LevelFailedEvent>(root, [&panel] { panel.HidePanel(); });
    SceneObject& card = AddPanel(root, "Card", Top(0, 258, 780, 200));
    AddNoVideoLines(card);
    panel._bgImage = card.Require<engine::Image>();
    panel._button = AddCloseButton(card, "notice.close", true, Right(100, 4, 104, 104)).button;
}

}  // namespace

AdNotAvailablePanel& AddNoVideoPopup(SceneObject& canvas) {
    SceneObject& root = AddHiddenGroup(canvas, "No video popup").Object();
    auto& popup = root.Add<AdNotAvailablePanel>();
    AddDimmer(root);
    SceneObject& dialog = AddDialog(root, "Dialog", Center(0, 0, 800, 800), "NO VIDEO", Paint::Orange);
    AddIcon(AddPill(dialog, Top(0, 255, 270, 270), colors::kMist).Object(), Stretch(44), "no_video");
    AddBody(dialog, Top(0, 478, 700, 130), "No video is ready right now.\nPlease try again later.", 48);
    popup._closeButton =
        AddButton(dialog, "notice.close", Bottom(0, 144, 290, 140), {Paint::Blue, "check", "OK"}).button;
    return popup;
}

void AddNoVideoRunNotices(SceneObject& canvas) {
    SceneObject& column = AddColumn(canvas);
    AddRunCard(column);
    AddToast(column);
}

void AddNoVideoDialog(SceneObject& scene, int canvasOrder) {
    SceneObject& dialog = AddCanvas(scene, "No video dialog", canvasOrder);
    // The component is given the very object it sits on, so switching the dialog off switches the
    // component off too. That is why the object has to be on at first.
    dialog.Add<RewardedVideoNotAvailable>().rewardedVideoNotAvailable = dialog;
    AddSound(dialog, "notice");
    SceneObject& card = AddPanel(AddColumn(dialog), "Card", Bottom(0, 512, 650, 220));
    AddNoVideoLines(card);
    dialog.Add<DialogEntrance>().card = card;
}

}  // namespace content
