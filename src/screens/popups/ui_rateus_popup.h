#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

/// One star of the rating. Its object has a button.
class UIRateUsStarButton : public engine::Component {
public:
    int _rateUsStarNo = 1;
    engine::Ref<engine::Image> _fgStar;
    engine::Signal<int> OnRateUsStarButtonPressed;

    void Initialize();
    void Destroy();
    void ShowForeGroundStar();
    void HideForeGroundStar();
    void OnButtonPressed() { OnRateUsStarButtonPressed.Emit(_rateUsStarNo); }

private:
    engine::Ref<engine::Button> _button;
};

/// Asks for one to five stars, and sends those who give four or five on to the store. Its object is the
/// dimmed background, with a canvas group and an audio source.
class UIRateusPopup : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> _popup;
    engine::Ref<engine::Button> _closeButton;
    /// In the order of their numbers.
    std::vector<engine::Ref<UIRateUsStarButton>> _starsButtons;
    engine::AudioClip _panelShowSound;
    engine::AudioClip _panelButtonSound;
    engine::Ref<engine::Animator> _handAnimator;
    std::string storePageAddress;
    engine::Signal<> OnPanelShow;

    void Show();
    void StartBlipAnimation(engine::CanvasGroup& canvasGroup, int blipLoopCounts, float animationTime,
                            float animationFadeTime, float delay);
    void InitializeRateusStarButtons();
    void DestroyRateusStarButtons();

private:
    void OnRateUsStarButtonPressed(int starNo);
    engine::Routine FollowUpRating(int starNo);
    void OnCloseButtonPressed();
    void HideRateUsDialog();
    void HidePopup();
    void HidePopupParentBg();
    void PlayPanelShowSound() { _audioSource->PlayOneShot(_panelShowSound); }
    void PlayPanelButtonSound() { _audioSource->PlayOneShot(_panelButtonSound); }

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};
