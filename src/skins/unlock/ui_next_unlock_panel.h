#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

class AdNotAvailablePanel;
class View;
struct SkinSO;

/// The last screen after a won level. It shows the progress toward the next skin, offers that skin for a
/// video on every fifth level, and then reloads the scene for the next run. It is used once per load. It
/// never offers a skin that the player owns (see `SkinOnOffer`).
class UI_Next_Unlock_Panel : public engine::Component {
public:
    /// One for each completed level, and never empty. The last serves every later level too.
    std::vector<const SkinSO*> _skinsListToUnlock;
    engine::Ref<engine::Image> _unlock_Item_Image_Bg;
    /// Filled to the progress.
    engine::Ref<engine::Image> _unlock_Item_Image;
    engine::Ref<engine::Label> _nextUnlockText;
    /// The three states: progress only, the skin on offer, the skin claimed.
    engine::Ref<engine::SceneObject> _skinsLockedUI;
    engine::Ref<engine::SceneObject> _skinsUnLockedUI;
    engine::Ref<engine::SceneObject> _skinsClaimedUI;
    /// Shown in place of the progress once the player owns every skin listed.
    engine::Ref<engine::SceneObject> _everySkinOwnedUI;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Button> _skipButton;
    engine::Ref<engine::Button> _equipButton;
    engine::Ref<engine::Button> _continueButton;
    engine::AudioClip _skinUnlockCounterSoundClip;
    engine::AudioClip _skinUnlockSoundClip;
    engine::AudioClip _popupSoundClip;
    engine::AudioClip _popupSoundClip2;
    engine::Ref<View> loadingView;
    engine::Ref<AdNotAvailablePanel> _adNotAvailablePanel;

    /// `levelNo` counts the level just completed. A watched video spares the player the interstitial.
    void Show(int levelNo, bool isRewardedVideoWatched);
    void Hide();

private:
    /// There is one whenever the claim and equip buttons can be pressed.
    const SkinSO& Skin() const { return *_offeredSkin; }
    engine::CanvasGroup& OwnGroup();

    void StartPerformingUnlockingActions();
    engine::Routine StartWeaponUnlockCounterSound();
    void PerformCounterFinishedActions(int counterEndValue);

    void PerformWeaponUnlockedActionsAfterCountingFinished();
    void ShowWeaponUnlockedUI();
    void ShowSkipButton();
    void OnClaimButtonPressed();
    void PerformClaimActions();
    void UnlockSkinsInDatabase();
    void ShowWeaponClaimedUI();

    void OnEquipButtonPressed();
    void OnSkipButtonPressed() { ShowAdAndLoadMenuScene(); }
    void OnContinueButtonPressed() { ShowAdAndLoadMenuScene(); }
    void ShowAdAndLoadMenuScene();
    void ReloadGameScene();

    int _levelNo = 0;
    /// Chosen as the panel shows, so that a claim does not move it on. Null when there is none to offer.
    const SkinSO* _offeredSkin = nullptr;
    int _initialUnlockTextAmount = 0;
    float _initialNextUnlockItemFillAmount = 0;
    bool _isRewardedVideoWatched = false;
    bool _isCounterCompleted = false;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};
