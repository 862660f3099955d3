#pragma once

#include "engine/audio/audio.h"
#include "engine/ui/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "kit/view.h"

class AdNotAvailablePanel;
class UI_Next_Unlock_Panel;

/// Pays a won level, once: the reward times the zone under a swinging needle for a video, or the plain
/// reward. Its object has a view and an audio source.
class MultiplierHandlerUI : public engine::Component {
public:
    int currentMultiplierSliderValue = 0;
    engine::Ref<engine::Animator> sliderHandleAnimator;
    engine::Ref<engine::Button> multiplierButton;
    /// Its object has a view of its own.
    engine::Ref<engine::Button> keepSameRewardButton;
    engine::Ref<engine::Label> multiplierRewardText;
    engine::Ref<engine::Label> keepSameCoinsText;
    engine::Ref<engine::SceneObject> coinVFX;
    engine::Ref<UI_Next_Unlock_Panel> _uiNextUnlockPanel;
    engine::Ref<AdNotAvailablePanel> _adNotAvailablePanel;
    bool IsRewardVideoWatched = false;

    /// The needle has entered a zone of that value.
    void UpdateMultiplierSliderValue(int value);
    /// Fixes the amount, and asks for the video that pays it. One closed early leaves the offer open.
    void MultiplierReward();
    void OnKeepSameRewardButtonPress();

    // For a level end without the next-unlock panel.
    void ShowInterstitialAdWithDelay();
    void ReloadGameScene();

protected:
    void OnStart() override;

private:
    void OnViewShow();
    void OnViewHide();
    void ShowKeepSameRewardButtonWithDelay();
    /// The video paid.
    void OnMultiplierButtonPress();
    void GiveMultiplierReward();
    /// Ends the choice and moves on. Answers false, having done nothing, when the level is paid already.
    bool CloseOffers();
    engine::Routine AddCurrencyWithDelay_CO(float delay, int value);
    void ShowNextUnlockPanel();

    engine::Ref<View> _view;
    engine::Ref<engine::AudioSource> _audioSource;
    int _currentMultiplierRewardTotalValue = 0;
    int amountAtPress_ = 0;
    bool hasPaid_ = false;
};

/// One zone of the needle's swing, below a `MultiplierHandlerUI`. Its object has a trigger and an audio
/// source.
class MultiplierNumberUI : public engine::Component {
public:
    int multiplierValue = 0;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnStart() override;

private:
    engine::Ref<MultiplierHandlerUI> _multiplierHandlerUI;
    engine::Ref<engine::AudioSource> _audioSource;
};
