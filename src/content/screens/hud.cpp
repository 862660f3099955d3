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
using KestrumPlugin::EventManager;

/// Takes the view away while there is no run to pause.
class OnlyWhileRunning : public engine::Component {
private:
    void OnStart() override {
        EventManager::AddListener(this, &OnlyWhileRunning::Hide<LevelCompleteEvent>);
        EventManager::AddListener(this, &OnlyWhileRunning::Hide<LevelFailedEvent>);
        EventManager::AddListener(this, &OnlyWhileRunning::Show);
    }
    template <class Event>
    void Hide(const Event& /*event*/) {
        Object().Require<View>().Hide(0);
    }
    void Show(const PlayerReviveCountDownTimerFinishedEvent& /*event*/) { Object().Require<View>().Show(0); }
};

void AddProgress(SceneObject& column, const RunParts& run) {
    const Place place = Top(0, 75, 350, 84);
    engine::Image& fill = AddProgressBar(column, place);
    SceneObject& object = AddRect(column, "Progress", place);
    engine::Label& level = AddHeading(object, Stretch(50, 0, 50, 0), "", 46);
    AddIcon(object, Right(-6, 12, 92, 92), "finish_flag");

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
    SceneObject& screen = AddView(canvas, "HUD").Object();
    screen.Add<OnlyWhileRunning>();
    auto& hud = screen.Add<UIGamePlay>();
    SceneObject& column = AddColumn(screen);
    AddProgress(column, run);
    hud._settingButton =
        AddRoundButton(column, "pause", TopRight(90, 78, 116, 116), {Paint::Blue, "pause"}).button;
    return hud;
}

}  // namespace content
