/*
 * Asks for a rewarded video under the given offer name, or opens a notice when none can be
 * offered. The video's callback arms the booster through the derived class and then starts the run
 * through the main panel.
 */
#include "screens/start/booster_buttons.h"

#include "ads/rewarded_offer.h"
#include "core/runtime_data.h"
#include "kit/rewarded_video_notices.h"
#include "screens/start/main_panel.h"

using KestrumStudio::Plugin::RuntimeData;

void BoosterButton::ShowRecommended() {
    recommendedBadge->SetActive(true);
}

void BoosterButton::CloseRecommended() {
    recommendedBadge->SetActive(false);
}

void BoosterButton::Offer(std::string_view offerName) {
    if (!KestrumPlugin::OfferVideo({this, &BoosterButton::OnButtonPress}, offerName))
        RewardedVideoNotAvailable::Instance().DialogOn();
}

void BoosterButton::OnButtonPress() {
    // Must come before `OnSwipe`, so that the booster's flag is set when the start events go out.
    Arm();
    mainPanel->OnSwipe();
}

void InvincibleButton::Arm() {
    RuntimeData::Instance().makeInvincible = true;
}

void MagnetButton::Arm() {
    RuntimeData::Instance().useMagnet = true;
}
