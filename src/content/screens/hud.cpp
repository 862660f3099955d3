#include "content/screens/hud.h"

#include "content/run/run.h"
#include "content/screens/wiring.h"
#include "content/theme/theme.h"
#include "gameplay/track/markers.h"
#include "screens/hud/progress_bar.h"
#include "screens/hud/ui_game_play.h"

namespace content {
namespace {

using engine::SceneObject;

void AddProgress(SceneObject& column, const RunParts& run) {
    // Below the runner rather than at the top, where the far end of the track shows and the numbers come
    // into sight.
    const Place place = Bottom(0, 70, 340, 84);
    engine::Image& fill = AddProgressBar(column, place);
    SceneObject& object = AddRect(column, "Progress", place);
    engine::Label& level = AddHeading(object, Stretch(50, 0, 50, 0), "", 46);
    SceneObject& goal = AddPill(object, Right(-10, 0, 96, 96), colors::kInk).Object();
    AddPill(goal, Stretch(6), engine::kWhite);
    AddIcon(goal, Center(3, 0, 64, 64), "finish_flag");

    auto& bar = object.AddChild("Bar").Add<ProgressBar>();
    bar.player = run.movement.Object();
    bar.progressBar = fill;
    // The level is chosen when the scene starts.
    WhenStarted(object, [&bar, &level, &levels = run.levelManager] {
        level.text = levels.levelText->text;
        const FinishLine* finish = levels.ChosenLevel().Object().GetInChildren<FinishLine>();
        bar.finishPoint = finish ? &finish->Object() : bar.player.Get();
    });
}

}  // namespace

UIGamePlay& AddHud(SceneObject& canvas, const RunParts& run) {
    View& view = AddView(canvas, "HUD");
    SceneObject& screen = view.Object();
    // It is away while there is no run to pause.
    WhenRaised<LevelCompleteEvent, LevelFailedEvent>(screen, [&view] { view.Hide(0); });
    WhenRaised<PlayerReviveCountDownTimerFinishedEvent>(screen, [&view] { view.Show(0); });
    auto& hud = screen.Add<UIGamePlay>();
    SceneObject& column = AddColumn(screen);
    AddProgress(column, run);
    hud._settingButton =
        AddRoundButton(column, "pause", TopRight(90, 78, 116, 116), {Paint::Blue, "pause"}).button;
    return hud;
}

}  // namespace content
