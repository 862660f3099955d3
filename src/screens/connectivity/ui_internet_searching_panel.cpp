#include "screens/connectivity/ui_internet_searching_panel.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/pose_tweens.h"
#include "kit/ui_effects.h"
#include "services/reachability.h"

namespace {

using services::Network;

constexpr float kFadeSeconds = 0.5f;
constexpr float kQuarterTurnSeconds = 0.5f;

}  // namespace

void UIInternetSearchingPanel::Initialize() {
    _canvasGroup = Object().Require<engine::CanvasGroup>();
}

void UIInternetSearchingPanel::Show() {
    kit::FadeIn(*_canvasGroup, kFadeSeconds).SetDelay(kFadeSeconds);
    StartSearchingCircleImageTweening();
    StartRoutine(CheckInternet());
}

void UIInternetSearchingPanel::Hide() {
    kit::FadeOut(*_canvasGroup, kFadeSeconds);
    StopSearchingCircleImageTweening();
}

engine::Routine UIInternetSearchingPanel::CheckInternet() {
    co_await engine::Wait{_searchingTime};
    CheckInternetConnection();
}

void UIInternetSearchingPanel::CheckInternetConnection() {
    const Network network = services::Reachability::Get().Current();
    if (network == Network::LocalArea) engine::Log("Connected via Wi-Fi");
    if (network == Network::Carrier) engine::Log("Connected via mobile data");
    (network == Network::NotReachable ? OnInternetNotFound : OnInternetFound).Emit();
    Hide();
}

void UIInternetSearchingPanel::StartSearchingCircleImageTweening() {
    engine::SceneObject& circle = _searchingCircleImage->Object();
    circle.SetLocalRotation(engine::kNoRotation);
    engine::tween::RotateLocal(circle, engine::Vec3{0, 0, -90}, kQuarterTurnSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::kForever, engine::LoopType::Incremental);
}

void UIInternetSearchingPanel::StopSearchingCircleImageTweening() {
    engine::tween::Kill(_searchingCircleImage->Object());
}
