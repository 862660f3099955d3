#include "kit/view.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_tweens.h"

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void View::Init() {
    cg = Object().Get<engine::CanvasGroup>();
    if (!cg) cg = Object().Add<engine::CanvasGroup>();
    Hide(0);
    isInit = true;
    onInit.Emit();
}

void View::Show(float delay) {
    Log(viewID + " View Show Called");
    if (delay != 0) return CallLater(delay, &View::ShowView);
    ShowView();
}

void View::Hide(float delay) {
    Log(viewID + " View Hide Called");
    if (delay != 0) return CallLater(delay, &View::HideView);
    HideView();
}

void View::AssignViewID() {
    viewID = Object().name;
}

void View::Log(std::string_view message) const {
    if (debug) engine::Log("{}", message);
}

void View::ShowView() {
    Switch(true);
}

void View::HideView() {
    Switch(false);
}

void View::Switch(bool shown) {
    if (!cg) return;
    engine::tween::Fade(*cg, shown ? 1 : 0, kFadeSeconds);
    cg->interactable = shown && interactable;
    cg->blocksRaycasts = shown && blockRaycasts;
    cg->ignoreParentGroups = shown && ignoreParentGroups;
    (shown ? onShow : onHide).Emit();
    isActiveView = shown;
}
