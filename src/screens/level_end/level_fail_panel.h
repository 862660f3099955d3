#pragma once

#include <vector>

#include "core/events/events.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/particle_image.h"
#include "kit/view.h"

class AdNotAvailablePanel;

/// Offers a revive for a video while a countdown runs, and after a while a way to give up. Its object has a
/// view and an audio source.
class LevelFailPanel : public engine::Component {
public:
    engine::Ref<View> loadingView;
    engine::Ref<engine::Button> noThanksButton;
    /// The revive button, and the animation on it.
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::TweenAnimation> skipButtonAnimation;
    engine::AudioClip _countDownTimerClip;
    engine::AudioClip _countDownTimerEndClip;
    /// The face once the countdown has run out, and the face until then.
    engine::Ref<engine::Image> _looserPanel;
    engine::Ref<engine::Image> _countDownTimerPanel;
    engine::Ref<engine::Image> _countDownFillImage;
    engine::Ref<engine::Label> _countDownText;
    engine::Ref<AdNotAvailablePanel> _adNotAvailablePanel;

    void OnLevelFailed(const LevelFailedEvent& event);
    void OnSkipButtonPressed();
    void OnNoThanksPressed();
    /// The video paid: raises `PlayerReviveEvent`.
    void SkipThisLevelAfterWatchingView();

protected:
    void OnStart() override;

private:
    void OnViewShow();
    void OnViewHide();
    engine::Routine StartCountDownTimer();
    void ShowCountDown();
    void SetOfferOpen(bool open);
    engine::Routine WaitToShowNoThanks();
    void ShowNoTanksView();
    void LoadGameScene();

    engine::Ref<View> _view;
    std::vector<engine::TweenAnimation*> _doAnims;
    std::vector<engine::ParticleImage*> _allVfx;
    engine::Ref<engine::AudioSource> _audioSource;
    float _countDownTimerStartValue = 0;
    engine::RoutineHandle countDown_;
    engine::RoutineHandle noThanksWait_;
};
