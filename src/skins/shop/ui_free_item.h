#pragma once

#include <optional>

#include "catalogue/item_so.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/particle_image.h"
#include "skins/timers/time_stamp.h"

class AdNotAvailablePanel;
class UIAnimationsHandler;
class UITimerPanelNew;

/// A reward for watching a video, which comes back after a cooldown that runs on while the game is closed.
/// The cooldown is the duration, in seconds, of the countdown on the item's own object. Once its reward has
/// nothing left to grant, such as a skin the player owns, it offers no claim at all.
class UIFreeItem : public engine::Component {
public:
    const FreeItemSO* _freeItemSO = nullptr;
    /// Covers the item while it cools down.
    engine::Ref<engine::Image> _packNotAvailablePanel;
    /// Covers the item once there is nothing left to grant.
    engine::Ref<engine::SceneObject> _nothingToGrantPanel;
    engine::Ref<engine::Button> _claimButton;
    /// On the label that shows while the item can be claimed.
    engine::Ref<UIAnimationsHandler> _labelUIAnimationsHandler;
    bool _animateClaimButton = true;
    engine::Ref<AdNotAvailablePanel> _adNotAvailablePanel;
    engine::Ref<engine::ParticleImage> _cashCollectionParticle;

    /// +1 on becoming claimable, -1 on ceasing to be, and 0 when first found cooling down: the reports add up
    /// to 1 while the item can be claimed, and to 0 otherwise.
    engine::Signal<int> OnItemAvailable;
    /// The reward that a claim has just granted.
    engine::Signal<const ItemSO&> onClaimed;

    void Initialize();
    void Destroy();
    void ViewShow();
    void ViewHide();
    /// Derives the item's state from the moment of its last claim.
    void CheckForNextRewardTimer();

    void MakePurchaseButtonPressable() { _isPressable = true; }
    void MakePurchaseButtonUnPressable() { _isPressable = false; }

private:
    void OnTimeTick();
    void OnClaimButtonPressed();
    void GivePackItems();
    void PerformFreeItemClaimActions();
    void DisableCashCollectionParticle();
    void HandleTimeCompleteEvent();
    void PerformTimeCompleteActions();
    const ItemSO& Reward() const { return *_freeItemSO->ItemsSOList.front(); }
    void OfferNothing();

    void ReportAvailability(bool available);
    void ShowCooldown(int seconds);
    void ShowLabel();
    void HideLabel();
    void StartClaimButtonAniamtion();
    void StopClaimButtonAniamtion();

    engine::Ref<UITimerPanelNew> _uITimerPanelNew;
    std::optional<TimeStamp> _timeStamp;
    bool _isPanelVisible = false;
    bool _isItemAvailable = false;
    bool _isPressable = true;
    bool _isItemAvailableEventTriggered = false;
};
