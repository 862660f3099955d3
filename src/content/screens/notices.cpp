#include "content/screens/notices.h"

#include "content/screens/wiring.h"
#include "content/theme/theme.h"
#include "screens/kit/ad_not_available_panel.h"
#include "screens/kit/rewarded_video_notices.h"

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
    void OnEnable() override {
        if (!hasStarted_) return;
        Object().Require<engine::AudioSource>().Play();
        PopIn(*card);
    }

    bool hasStarted_ = false;
};

void AddNoVideoLines(SceneObject& card, float rightMargin) {
    AddIcon(card, Left(116, 6, 130, 130), "no_video");
    AddBody(card, Stretch(200, 34, rightMargin, 104), "No video right now", 52, colors::kInk);
    AddBody(card, Stretch(200, 100, rightMargin, 48), "Please try again later.", 40);
}

void AddToast(SceneObject& column) {
    SceneObject& root = AddGroup(column, "Toast", Visibility::Hidden, Top(0, 450, 780, 90)).Object();
    auto& toast = root.Add<UIRewardedVideoNotAvailableNotificationPanel>();
    toast._rectTransform = AddPlate(root, Stretch()).Object();
    toast._notificationText = AddHeading(*toast._rectTransform, Stretch(40, 0, 40, 0), "", 46);
    toast._audioClip = engine::AudioClip("notice");
    toast._audioSource = AddSound(root);
}

void AddRunCard(SceneObject& column) {
    SceneObject& root = AddGroup(column, "No video card", Visibility::Hidden).Object();
    auto& panel = root.Add<UIRewardedVideoNotAvailablePanel>();
    SceneObject& card = AddPanel(root, "Card", Top(0, 274, 880, 210));
    AddNoVideoLines(card, 170);
    panel._bgImage = card.Require<engine::Image>();
    panel._button = AddCloseButton(card, "notice.close", true, Right(104, 4, 110, 110)).button;
}

}  // namespace

AdNotAvailablePanel& AddNoVideoPopup(SceneObject& canvas) {
    SceneObject& root = AddGroup(canvas, "No video popup", Visibility::Hidden).Object();
    auto& popup = root.Add<AdNotAvailablePanel>();
    AddDimmer(root);
    SceneObject& dialog = AddDialog(root, "Dialog", Center(0, 0, 800, 800), "NO VIDEO", Paint::Orange);
    AddIcon(AddPill(dialog, Top(0, 255, 270, 270), colors::kMist).Object(), Stretch(44), "no_video");
    AddBody(dialog, Top(0, 478, 700, 130), "No video is ready right now.\nPlease try again later.", 48);
    popup._closeButton =
        AddButton(dialog, "notice.close", Bottom(0, 144, 380, 140), {Paint::Blue, "check", "OK"}).button;
    return popup;
}

void AddNoVideoRunNotices(SceneObject& canvas) {
    SceneObject& column = AddColumn(canvas);
    AddRunCard(column);
    AddToast(column);
}

void AddNoVideoDialog(SceneObject& scene, int canvasOrder) {
    SceneObject& dialog = AddCanvas(scene, "No video dialog", canvasOrder);
    dialog.Add<RewardedVideoNotAvailable>().rewardedVideoNotAvailable = dialog;
    AddSound(dialog, "notice");
    SceneObject& card = AddPanel(dialog, "Card", Center(0, 200, 680, 210));
    AddNoVideoLines(card, 60);
    dialog.Add<DialogEntrance>().card = card;
}

}  // namespace content
