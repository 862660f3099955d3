// How the start screen gives way to the run.

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "screens/start/main_panel.h"

using engine::TouchPhase;
using KestrumPlugin::EventManager;

namespace {

/// In pixels.
constexpr float kSwipeDistance = 0.3f;

}  // namespace

void MainPanel::OnUpdate() {
    // Once `OnSwipe` has hidden the view, this return keeps further touches from starting the run
    // again.
    if (!_view->isActiveView) return;
    const engine::Input& input = engine::Input::Get();
    bool swiped = input.WasPressed() || input.MouseX() > 0;
    if (const auto touch = input.FirstTouch()) {
        // The distance below is measured from this point, so it is stored when the touch begins
        // and left alone as the finger moves.
        if (touch->phase == TouchPhase::Began) _startTouchPosition2 = touch->position;
        if (touch->phase == TouchPhase::Moved || touch->phase == TouchPhase::Stationary)
            swiped = swiped || engine::distance(touch->position, _startTouchPosition2) > kSwipeDistance;
    }
    if (swiped) OnSwipe();
}

// The booster buttons call this too, once a booster is armed, so it must not rely on a touch.
void MainPanel::OnSwipe() {
    handGuideAnimation->Kill();
    handGuideAnimation->Object().SetActive(false);
    gamePlayView->Show(0);
    _view->Hide(0);
    // Put off, so that `TapToPlayEvent` goes out first and `GameStartEvent` finds the views
    // already switched.
    CallLater(0, &MainPanel::StartLevel);
    EventManager::RaiseEvent(Events::TapToPlayEvent);
}

void MainPanel::StartLevel() {
    EventManager::RaiseEvent(Events::GameStartEvent);
}
