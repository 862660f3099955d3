/*
 * Answers a `PlayerReviveEvent` with a routine that fades a canvas group in, writes 03, 02 and 01
 * a second apart, and fades it out again.
 */
#include "screens/level_end/ui_player_revive_timer.h"

#include "engine/base/format.h"
#include "kit/ui_effects.h"

namespace {

using KestrumPlugin::EventManager;

constexpr int kSeconds = 3;
constexpr float kFadeInSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.25f;

}  // namespace

void UIPlayerReviveTimer::OnStart() {
    EventManager::AddListener(this, &UIPlayerReviveTimer::OnPlayerReviveEventReceived);
}

void UIPlayerReviveTimer::OnPlayerReviveEventReceived(const PlayerReviveEvent& /*event*/) {
    StartRoutine(StartCountdown());
}

engine::Routine UIPlayerReviveTimer::StartCountdown() {
    kit::Fade(*_canvasGroup, 1, kFadeInSeconds);
    for (int counter = kSeconds; counter > 0; --counter) {
        _timerText->text = engine::Format("0{}", counter);
        co_await engine::Wait{1};
    }
    // The fade is started but not awaited, so the event below goes out while the digits are still
    // fading.
    kit::Fade(*_canvasGroup, 0, kFadeOutSeconds);
    EventManager::RaiseEvent(Events::PlayerReviveCountDownTimerFinishedEvent);
}
