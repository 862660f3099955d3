// The panel's fifth level: offering, claiming and equipping the skin.

#include "catalogue/skin_so.h"
#include "core/data/data_handler.h"
#include "engine/base/log.h"
#include "kit/ad_not_available_panel.h"
#include "kit/rewarded_offer.h"
#include "kit/ui_effects.h"
#include "skins/unlock/ui_next_unlock_panel.h"

using KestrumStudio::Plugin::DataHandler;
using Self = UI_Next_Unlock_Panel;

namespace {

constexpr float kSkipDelay = 1.5f;
constexpr float kSkipPopScale = 1.5f;

/// The saved skins of this skin's type; null when they hold no record of it.
SkinsTypeDB* RecordsWith(const SkinSO& skin) {
    SkinsTypeDB* records = DataHandler::Instance().GetAllSkinsData().GetSkinTypeByType(skin.SkinType);
    // The type can have records while this one skin has none, so both are checked before a caller
    // writes to them.
    if (records && records->GetSkinById(skin.SkinIdSO)) return records;
    engine::LogWarning("The skin \"{}\" has no record", skin.SkinName);
    return nullptr;
}

}  // namespace

void UI_Next_Unlock_Panel::PerformWeaponUnlockedActionsAfterCountingFinished() {
    _audioSource->PlayOneShot(_skinUnlockSoundClip);
    ShowWeaponUnlockedUI();
    // The progress goes away only after the offer is up, within the same call.
    _skinsLockedUI->SetActive(false);
}

void UI_Next_Unlock_Panel::ShowWeaponUnlockedUI() {
    _audioSource->PlayOneShot(_popupSoundClip);
    // The skip button is hidden before its parent is shown, so it can't appear with the claim
    // button. It follows after kSkipDelay.
    _skipButton->Object().SetActive(false);
    kit::PopFrom(_claimButton->Object(), 0);
    _skinsUnLockedUI->SetActive(true);
    CallLater(kSkipDelay, &Self::ShowSkipButton);
}

void UI_Next_Unlock_Panel::ShowSkipButton() {
    _audioSource->PlayOneShot(_popupSoundClip2);
    _skipButton->Object().SetActive(true);
    kit::PopFrom(_skipButton->Object(), kSkipPopScale);
}

void UI_Next_Unlock_Panel::OnClaimButtonPressed() {
    // Nothing is unlocked by the press itself. The claim is handed over as a callback for the
    // video offer to run.
    kit::OfferVideo(*_adNotAvailablePanel, {this, &Self::PerformClaimActions});
}

void UI_Next_Unlock_Panel::PerformClaimActions() {
    // Equip and continue both leave through ShowAdAndLoadMenuScene, which reads this flag and then
    // shows no interstitial.
    _isRewardedVideoWatched = true;
    _audioSource->PlayOneShot(_skinUnlockSoundClip);
    UnlockSkinsInDatabase();
    _skinsUnLockedUI->SetActive(false);
    ShowWeaponClaimedUI();
}

void UI_Next_Unlock_Panel::UnlockSkinsInDatabase() {
    // Without a record nothing is marked, but the claimed state still appears and the panel can be
    // left.
    if (SkinsTypeDB* records = RecordsWith(Skin()))
        records->SetSkinPurchasedStatusById(Skin().SkinIdSO, true);
    DataHandler::Instance().SaveSkinsData();
}

void UI_Next_Unlock_Panel::ShowWeaponClaimedUI() {
    _audioSource->PlayOneShot(_popupSoundClip);
    _skinsClaimedUI->SetActive(true);
    kit::PopFrom(_equipButton->Object(), 0);
    kit::PopFrom(_continueButton->Object(), 0);
}

// No event is raised: the reload dresses the runner.
void UI_Next_Unlock_Panel::OnEquipButtonPressed() {
    if (SkinsTypeDB* records = RecordsWith(Skin())) {
        // The old choice is cleared first. The other way round, the lookup could find the new skin
        // and clear that one. It is null when nothing was selected.
        if (SkinDB* equipped = records->GetSelectedSkinFromDB()) equipped->IsSkinSelected = false;
        records->SetSkinSelectStatusById(Skin().SkinIdSO, true);
    }
    // Saved before leaving, because the reloaded scene takes the runner's skin from the saved
    // data.
    DataHandler::Instance().SaveSkinsData();
    ShowAdAndLoadMenuScene();
}
