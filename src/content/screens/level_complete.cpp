/*
 * Builds two views: the summary of a won level, with its trophy, two factors and total, and the
 * choice of reward, with a gauge, a multiply button and a keep button. The summary's panel is
 * given the reward's view and coin fountain, so it can lead on to the choice. When the reward view
 * is shown, the summary slides up to clear the space for it.
 */
#include "content/screens/level_complete.h"

#include "content/screens/reward_gauge.h"
#include "content/screens/wiring.h"
#include "content/theme/theme.h"
#include "engine/tween/pose_tweens.h"
#include "engine/ui/still_screen.h"
#include "kit/ad_not_available_panel.h"
#include "screens/level_end/level_complete_panel.h"
#include "screens/level_end/multiplier_handler_ui.h"

namespace content {
namespace {

using engine::SceneObject;

/// The summary counts up in the middle, and then makes room for the gauge.
constexpr float kRaisedSummary = 262;
constexpr float kRaiseSeconds = 0.3f;

/// An effect that is off, and plays when it is switched on.
SceneObject& Armed(engine::ParticleImage& effect) {
    effect.playOnEnable = true;
    effect.Object().SetActive(false);
    return effect.Object();
}

// There is no target here, so the coins are thrown and fall back. By these figures, the fastest
// one thrown straight up rises for 1900 / 3200, about 0.6 seconds, and climbs about 564 units.
SceneObject& AddCoinFountain(SceneObject& parent, const Place& place) {
    engine::ParticleImage& coins = AddCoinShower(parent, place, nullptr);
    coins.count = 24;
    coins.burstSeconds = 0.5f;
    coins.speed = {1100, 1900};
    coins.spread = 70;
    coins.gravity = 3200;
    coins.drag = 0;
    coins.size = {50, 80};
    // The sound sits on the fountain's own object, which Armed switches off, so it waits for the
    // fountain to be switched on.
    AddSound(coins.Object(), "coins").playOnStart = true;
    return Armed(coins);
}

// The two wells are 350 wide and centred at -190 and 190, which leaves a gap of 30 between them,
// from -15 to 15. A wider well needs a larger x.
engine::Label& AddFactor(SceneObject& summary, float x, const char* title, engine::Color color) {
    SceneObject& well = AddWell(summary, Top(x, 184, 350, 156)).Object();
    AddBody(well, Top(0, 40, 300, 44), title, 34);
    return AddHeading(well, Bottom(0, 56, 300, 84), "0", 72, color);
}

SceneObject& AddSummary(SceneObject& column, View& view, LevelCompletePanel& panel) {
    SceneObject& summary = AddRect(column, "Summary", Center(0, -60, 860, 468));
    AddRays(summary, Top(0, -160, 1000, 1000), colors::kGold);
    PopInOnShow(view, AddIcon(summary, Top(0, -184, 250, 250), "trophy").Object(), 0.2f);
    AddSparkles(summary, Top(0, -190, 620, 220));

    SceneObject& sheet = AddDialog(summary, "Sheet", Stretch(), "LEVEL COMPLETE!", Paint::Green);
    panel.currentNumberText = AddFactor(sheet, -190, "YOUR NUMBER", colors::kBlue);
    panel.multiplierText = AddFactor(sheet, 190, "INCOME", colors::kPurple);
    panel.totalText = AddCounter(sheet, "Total", Bottom(0, 118, 460, 104), "cash").label;
    PopInOnShow(view, sheet);
    return summary;
}

MultiplierHandlerUI& AddRewardChoice(SceneObject& canvas, AdNotAvailablePanel& notice) {
    View& view = AddView(canvas, "Reward");
    auto& choice = view.Object().Add<MultiplierHandlerUI>();
    choice._adNotAvailablePanel = notice;
    AddSound(view.Object(), "popup");
    SceneObject& column = AddColumn(view.Object());
    choice.sliderHandleAnimator = AddRewardGauge(column, Center(0, -418, 0, 0), view);

    // The button gets paint but no caption, because its face is laid out by hand: video icon,
    // CLAIM, cash icon and amount. The amount stretches from 468 to the right edge less 36, so it
    // has room for longer numbers on a wider button.
    const ButtonParts multiply =
        AddButton(column, "reward.multiply", Center(0, -580, 700, 156), {.paint = Paint::Orange});
    AddIcon(multiply.face, Left(84, 8, 102, 102), "video");
    AddHeading(multiply.face, Left(256, 8, 220, 90), "CLAIM", 64, engine::kWhite, OutlineOf(Paint::Orange));
    AddIcon(multiply.face, Left(424, 8, 76, 76), "cash");
    choice.multiplierRewardText =
        AddHeading(multiply.face, Stretch(468, 8, 36, 24), "", 68, engine::kWhite, OutlineOf(Paint::Orange));
    choice.multiplierButton = multiply.button;

    const ButtonParts keep =
        AddButton(column, "reward.keep", Center(0, -742, 540, 116), {Paint::Blue, "cash", "IS ENOUGH"});
    // The button starts hidden and has a View of its own, so it pops in when that one is shown and
    // not together with the reward view.
    keep.object.Add<engine::CanvasGroup>().SetShown(false);
    PopInOnShow(keep.object.Add<View>(), keep.object);
    choice.keepSameRewardButton = keep.button;
    choice.keepSameCoinsText = keep.caption;

    choice.coinVFX = AddCoinFountain(column, Center(0, -580, 300, 40));
    return choice;
}

}  // namespace

MultiplierHandlerUI& AddLevelComplete(SceneObject& canvas, View& loadingView, AdNotAvailablePanel& notice) {
    View& view = AddView(canvas, "Level complete");
    auto& panel = view.Object().Add<LevelCompletePanel>();
    view.Object().Add<engine::StillScreen>();
    panel.loadingView = loadingView;
    AddSound(view.Object(), "win");
    AddDimmer(view.Object());
    SceneObject& column = AddColumn(view.Object());
    panel.confettiVFX = Armed(AddConfettiBurst(column, Center(0, 100, 700, 100)));
    SceneObject& summary = AddSummary(column, view, panel);

    // Added to the canvas after the summary's view, so that it lies over it.
    MultiplierHandlerUI& choice = AddRewardChoice(canvas, notice);
    // Panel and choice hold the same fountain, so either can switch it on.
    panel.coinVFX = choice.coinVFX;
    // AddRewardChoice puts the component on the view's own object, which is why the View is found
    // here.
    panel.multiplierHandlerUIView = choice.Object().Require<View>();
    // The summary is 468 high. Centred at -60 its lower edge is at -294, and raised to 262 it is
    // at 28, well above the gauge at -418. The capture refers to the scene object itself, so it
    // stays valid after this function returns.
    panel.multiplierHandlerUIView->onShow.Connect(
        &summary, [&summary] { engine::tween::MoveLocalY(summary, kRaisedSummary, kRaiseSeconds); });
    return choice;
}

}  // namespace content
