/*
 * Builds the failure screen as one dialog with two faces in the same place: the countdown that
 * offers a revive, and the message of a lost run, which starts switched off. LevelFailPanel is
 * given both faces along with the dial, the text and the buttons, so it can swap one face for the
 * other. The countdown that follows a revive is built in a column of the canvas, outside the
 * failed view, so that it does not vanish with that view.
 */
#include "content/screens/level_fail.h"

#include "content/screens/wiring.h"
#include "content/theme/theme.h"
#include "engine/tween/pose_tweens.h"
#include "engine/ui/still_screen.h"
#include "kit/ad_not_available_panel.h"
#include "screens/level_end/level_fail_panel.h"
#include "screens/level_end/ui_player_revive_timer.h"

namespace content {
namespace {

using engine::SceneObject;

// Shared by both faces, so that swapping them does not shift the layout.
const Place kFace = Top(0, 390, 680, 530);

// Goes to the given scale in half a second and back in another half, without end. With 1.08, an
// element at scale 1 grows by 8 percent and returns once a second. The scale is captured by value
// because makeTween outlives this call.
engine::TweenAnimation& AddHeartbeat(SceneObject& element, float scale) {
    auto& beat = element.Add<engine::TweenAnimation>();
    beat.makeTween = [scale](SceneObject& object) {
        return engine::tween::Scale(object, scale, 0.5f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(engine::kForever, engine::LoopType::Yoyo);
    };
    return beat;
}

void AddCountDownFace(SceneObject& dialog, LevelFailPanel& panel) {
    panel._countDownTimerPanel = AddWell(dialog, kFace);
    SceneObject& face = panel._countDownTimerPanel->Object();
    const Place dial = Top(0, 215, 370, 370);
    // The ring is drawn twice in the same place: a plain one as the track, and over it the orange
    // one, whose clockwise fill shows the time.
    AddImage(face, dial, engine::Sprite("ui/ring"));
    panel._countDownFillImage = AddImage(face, dial, engine::Sprite("ui/ring"), colors::kOrange);
    panel._countDownFillImage->fill = engine::Image::Fill::Clockwise;
    AddHeartbeat(AddIcon(face, Top(0, 224, 240, 240), "heart").Object(), 1.08f);
    panel._countDownText =
        AddHeading(face, Top(0, 214, 180, 120), "", 104, engine::kWhite, OutlineOf(Paint::Red));
    AddSparkles(face, Top(0, 215, 600, 380)).playOnEnable = false;
    AddBody(face, Bottom(0, 68, 620, 70), "Keep running?", 56, colors::kInk);
}

void AddLostFace(SceneObject& dialog, LevelFailPanel& panel) {
    panel._looserPanel = AddWell(dialog, kFace);
    SceneObject& face = panel._looserPanel->Object();
    AddIcon(face, Top(0, 215, 330, 330), "heart_broken");
    AddBody(face, Bottom(0, 68, 620, 70), "Better luck next time!", 56, colors::kInk);
    face.SetActive(false);
}

void AddReviveCountdown(SceneObject& canvas) {
    engine::CanvasGroup& overlay =
        AddHiddenGroup(AddColumn(canvas), "Revive countdown", Top(0, 305, 600, 330));
    auto& timer = overlay.Object().Add<UIPlayerReviveTimer>();
    timer._canvasGroup = overlay;
    AddTag(overlay.Object(), Top(0, 42, 400, 84), "GET READY!");
    SceneObject& disc =
        AddImage(overlay.Object(), Bottom(0, 115, 230, 230), engine::Sprite("ui/round_blue")).Object();
    timer._timerText =
        AddHeading(disc, Stretch(24, 16, 24, 34), "", 116, engine::kWhite, OutlineOf(Paint::Blue));
    // The text is a child of the disc, so the digits pulse with it.
    AddPulse(disc);
}

}  // namespace

void AddLevelFail(SceneObject& canvas, View& loadingView, AdNotAvailablePanel& notice) {
    View& view = AddView(canvas, "Level failed");
    auto& panel = view.Object().Add<LevelFailPanel>();
    view.Object().Add<engine::StillScreen>();
    panel.loadingView = loadingView;
    panel._adNotAvailablePanel = notice;
    panel._countDownTimerClip = engine::AudioClip("tick");
    panel._countDownTimerEndClip = engine::AudioClip("tick_end");
    AddSound(view.Object(), "fail");
    AddDimmer(view.Object());

    SceneObject& dialog =
        AddDialog(view.Object(), "Dialog", Center(0, 60, 800, 930), "LEVEL FAILED", Paint::Red);
    PopInOnShow(view, dialog);
    AddCountDownFace(dialog, panel);
    AddLostFace(dialog, panel);
    const ButtonParts revive =
        AddButton(dialog, "fail.revive", Bottom(0, 152, 470, 160), {Paint::Orange, "video", "REVIVE"});
    // What the panel calls skipButton is the REVIVE button, while the one that declines is
    // noThanksButton.
    panel.skipButton = revive.button;
    panel.skipButtonAnimation = AddHeartbeat(revive.object, 1.06f);
    // The negative offset puts the button outside the dialog: its centre is 100 below the lower
    // edge, so with a height of 120 it spans from 40 to 160 below.
    panel.noThanksButton =
        AddButton(dialog, "fail.giveUp", Bottom(0, -100, 460, 120), {Paint::Grey, "retry", "NO THANKS"})
            .button;

    AddReviveCountdown(canvas);
}

}  // namespace content
