#include "skins/cards/reward_card_presenter.h"

#include "core/data/data_handler.h"
#include "engine/scene/scene_object.h"

using KestrumStudio::Plugin::CurrencyType;
using KestrumStudio::Plugin::DataHandler;

namespace {

constexpr float kInfoFadeSeconds = 0.2f;

double Cash() {
    return DataHandler::Instance().GetCurrencyValue(CurrencyType::Cash);
}

}  // namespace

void RewardCardPresenter::Present(const ItemSO& reward) {
    card_ = Object().Require<UIResourceItemInfoDisplayer>();
    card_->currentAvailableCurrency = Cash() - reward.Amount;
    card_->Initialize(reward);
    card_->FillData();
    card_->Show();
    card_->ShowInfoPanel(kInfoFadeSeconds, 0);
    card_->OnRewardDoubled.Connect(this, &RewardCardPresenter::OnRewardDoubled);
    closeButton->onClick.Connect(this, &RewardCardPresenter::Close);
}

// The card grants the cash only after it has told its listeners.
void RewardCardPresenter::OnRewardDoubled() {
    CallLater(0, &RewardCardPresenter::CountDoubledBalance);
}

void RewardCardPresenter::CountDoubledBalance() {
    card_->currentAvailableCurrency = std::exchange(card_->newCurrencyValue, Cash());
    card_->StartCounter();
}

// The card is dead from here on: a video begun while it slides away would have nobody left to pay.
void RewardCardPresenter::Close() {
    closeButton->onClick.Clear();
    card_->Destroy();
    card_->StartHidingWithAnimation();
}
