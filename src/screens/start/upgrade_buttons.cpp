/*
 * Sells upgrades of the starting number and of the income, for cash or, when cash is short,
 * through a video. The shared `UpgradeButton` finds the table row of the saved level, shows
 * captions and price, and chooses between the two ways. The derived buttons raise and save their
 * own level in `Upgrade`. Buying and the video's callback both end in `UpdateUI`, so the display
 * follows the saved data.
 */
#include "screens/start/upgrade_buttons.h"

#include <algorithm>

#include "core/data/data_handler.h"
#include "core/events/events.h"
#include "core/runtime_data.h"
#include "engine/base/log.h"
#include "engine/tween/pose_tweens.h"
#include "kit/ad_not_available_panel.h"
#include "kit/rewarded_offer.h"

using KestrumPlugin::EventManager;
using namespace KestrumStudio::Plugin;

namespace {

const engine::Vec3 kPunch{0.1f, 0.05f, 0};
constexpr float kPunchSeconds = 1;
constexpr int kPunchVibrato = 10;

}  // namespace

void UpgradeButton::Init() {
    _playerData = &DataHandler::Instance().GetPlayerData();
    _button = Object().Require<engine::Button>();
    _button->onClick.Connect(this, &UpgradeButton::OnButtonPress);
    _upgradeAudioSource = Object().Require<engine::AudioSource>();
    // Taken before `UpdateUI`, which may put the video color on this label; this is the color
    // restored once there is cash enough.
    _currentTextColor = currentLevelText->color;
    UpdateUI();
    isInit = true;
}

void UpgradeButton::UpdateUI() {
    if (IsFullyUpgraded()) {
        fullyUpgradedBadge->SetActive(true);
        _button->interactable = false;
        // At the top level the captions and the price stay as they are, and no next row is asked
        // for.
        return;
    }
    currentLevelText->text = CaptionOf(CurrentRow());
    nextLevelText->text = CaptionOf(NextRow());
    bgForWatchVideo->alpha = IsCashShort() ? 1 : 0;
    currentLevelText->color = nextLevelText->color =
        IsCashShort() ? textColorForWatchVideo : _currentTextColor;
    priceLevelText->text = std::to_string(PriceOf(NextRow()));
}

void UpgradeButton::BuyNextLevel() {
    if (IsFullyUpgraded()) return UpdateUI();
    if (IsCashShort()) {
        // The upgrade happens in the callback, which refreshes the display itself, so the
        // `UpdateUI` below may still show the old level.
        kit::OfferVideo(*_adNotAvailablePanel, {this, &UpgradeButton::GiveRewardCurrency}, OfferName());
    } else {
        Upgrade(PriceOf(NextRow()));
    }
    UpdateUI();
}

void UpgradeButton::GiveRewardCurrency() {
    // Checked anew, since the level may have changed between the offer and the end of the video.
    if (!IsFullyUpgraded()) Upgrade(PriceOf(NextRow()));
    UpdateUI();
}

engine::Tween UpgradeButton::Punch() {
    return engine::tween::PunchScale(Object(), kPunch, kPunchSeconds, kPunchVibrato, 1);
}

void UpgradeButton::CelebrateAndPay(int price) {
    upgradeVFX->Play();
    _upgradeAudioSource->Play();
    DataHandler::Instance().MinusCurrency({CurrencyType::Cash, price}, true);
}

std::size_t UpgradeButton::Row() const {
    // Keeps the row inside the table: a saved level of -1 gives row 0, and with 10 rows a level of
    // 12 gives row 9. The table must not be empty, because `size() - 1` is unsigned and would wrap
    // around.
    return std::min(static_cast<std::size_t>(std::max(SavedLevel(), 0)), playerLevelsData.size() - 1);
}

bool UpgradeButton::IsCashShort() const {
    // Strictly less, so cash of 100 is enough for a price of 100.
    return DataHandler::Instance().GetCurrencyValue(CurrencyType::Cash) < PriceOf(NextRow());
}

void IncreaseIncomeButton::UpdateUI() {
    // Set ahead of the shared refresh, which returns early at the top level, so the multiplier is
    // in force there too.
    RuntimeData::Instance().currentMultiplier = CurrentRow().incomeLevel;
    UpgradeButton::UpdateUI();
}

std::string IncreaseIncomeButton::CaptionOf(const PlayerLevelsData& row) const {
    return engine::Format("x{}", row.incomeLevel);
}

void IncreaseIncomeButton::Upgrade(int price) {
    Punch();
    CelebrateAndPay(price);
    // A negative saved level counts as 0, so the first upgrade leads to level 1.
    _playerData->currentIncomeLevel = std::max(SavedLevel(), 0) + 1;
    DataHandler::Instance().SaveAllData();
}

void IncreaseNumberButton::Upgrade(int price) {
    const bool isFirst = SavedLevel() <= 0;
    engine::Log("{}", isFirst ? 1 : 2);
    // From level 0 the step goes straight to 3, and after that one at a time: 3 leads to 4.
    const int level = isFirst ? kFirstNumberUpgrade : SavedLevel() + 1;
    _playerData->currentNumberLevel = level;
    // The event object is shared, so its value has to be in place before the raise for listeners
    // to read the new level.
    Events::IncreaseNumberLevelEvent.Value = level;
    EventManager::RaiseEvent(Events::IncreaseNumberLevelEvent);
    Events::PlayerNumberUpdateEvent.Value = static_cast<float>(level);
    EventManager::RaiseEvent(Events::PlayerNumberUpdateEvent);
    DataHandler::Instance().SavePlayerData();
    // The flag is false while a punch runs, so quick presses do not stack a second one on a scale
    // already in motion. The upgrade and the payment go through either way.
    if (std::exchange(isPunchAnimationCompleted, false))
        Punch().OnComplete({this, [this] { isPunchAnimationCompleted = true; }});
    CelebrateAndPay(price);
}
