#pragma once

#include "core/events/events.h"
#include "core/singelton.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

/// The toast that answers `RewardedVideoNotAvailableEvent`. It stays for a second after the last one.
class UIRewardedVideoNotAvailableNotificationPanel : public engine::Component {
public:
    engine::Ref<engine::Label> _notificationText;
    engine::Ref<engine::SceneObject> _rectTransform;
    engine::AudioClip _audioClip;
    engine::Ref<engine::AudioSource> _audioSource;

    void Show(const RewardedVideoNotAvailableEvent& /*event*/) { FillData(); }
    void FillData();
    void StartHideCoroutine(float waitTime);
    engine::Routine Hide(float waitTime);

protected:
    void OnStart() override;

private:
    engine::RoutineHandle _hideCoroutine;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

/// The card that answers the same event, and stays until it is closed. Closing it asks for an interstitial.
class UIRewardedVideoNotAvailablePanel : public engine::Component {
public:
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Button> _button;

    void OnRewardedVideoNotAvailableEventReceived(const RewardedVideoNotAvailableEvent& event);
    void ShowPanel();
    void HidePanel();
    void OnButtonPressed();

protected:
    void OnStart() override;

private:
    void PutBodyAway();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

/// The boosters' notice, which switches itself off a moment after it is switched on. It sits on its dialog or
/// below it, and outlives the scene.
class RewardedVideoNotAvailable : public Singelton<RewardedVideoNotAvailable> {
public:
    engine::Ref<engine::SceneObject> rewardedVideoNotAvailable;

    /// Only logs when there is no dialog.
    void DialogOn();
    void DialogOff();

protected:
    void OnStart() override;
    void OnEnable() override;
};
