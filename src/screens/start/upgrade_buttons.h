#pragma once

#include <span>
#include <string>

#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/particle_image.h"
#include "screens/start/player_levels_data.h"

class AdNotAvailablePanel;

/// Sells the next row of the upgrade table for cash or, when cash is short, for a video. Its object has a
/// button and an audio source. A saved level outside the table reads as the nearest row.
class UpgradeButton : public engine::Component {
public:
    bool isInit = false;
    engine::Ref<engine::Label> currentLevelText;
    engine::Ref<engine::Label> nextLevelText;
    engine::Ref<engine::Label> priceLevelText;
    /// The face and the captions' colour while cash is short.
    engine::Ref<engine::CanvasGroup> bgForWatchVideo;
    engine::Color textColorForWatchVideo{1};
    engine::Ref<engine::SceneObject> fullyUpgradedBadge;
    engine::Ref<engine::ParticleImage> upgradeVFX;
    /// Outlives the button.
    std::span<const PlayerLevelsData> playerLevelsData;
    engine::Ref<AdNotAvailablePanel> _adNotAvailablePanel;

    void Init();
    void BuyNextLevel();
    virtual void UpdateUI();
    /// The video paid. The price is taken as well, if the balance has come to cover it.
    void GiveRewardCurrency();

protected:
    const PlayerLevelsData& CurrentRow() const { return playerLevelsData[Row()]; }
    engine::Tween Punch();
    /// Plays the effect and the sound, and takes the price if the balance covers it.
    void CelebrateAndPay(int price);

    KestrumStudio::Plugin::PlayerData* _playerData = nullptr;

private:
    virtual int SavedLevel() const = 0;
    virtual std::string CaptionOf(const PlayerLevelsData& row) const = 0;
    virtual int PriceOf(const PlayerLevelsData& row) const = 0;
    virtual const char* OfferName() const = 0;
    virtual void Upgrade(int price) = 0;

    void OnButtonPress() { BuyNextLevel(); }
    std::size_t Row() const;
    bool IsFullyUpgraded() const { return Row() + 1 == playerLevelsData.size(); }
    const PlayerLevelsData& NextRow() const { return playerLevelsData[Row() + 1]; }
    bool IsCashShort() const;

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::AudioSource> _upgradeAudioSource;
    engine::Color _currentTextColor{1};
};

/// Raises the multiplier of the level's reward, and keeps `RuntimeData::currentMultiplier` in step.
class IncreaseIncomeButton : public UpgradeButton {
public:
    void UpdateUI() override;

private:
    int SavedLevel() const override { return _playerData->currentIncomeLevel; }
    std::string CaptionOf(const PlayerLevelsData& row) const override;
    int PriceOf(const PlayerLevelsData& row) const override { return row.increaseIncomePrice.value; }
    const char* OfferName() const override { return "On_Increase_Income_Button"; }
    void Upgrade(int price) override;
};

/// Raises the number that a run starts with.
class IncreaseNumberButton : public UpgradeButton {
private:
    int SavedLevel() const override { return _playerData->currentNumberLevel; }
    std::string CaptionOf(const PlayerLevelsData& row) const override {
        return std::to_string(row.numberLevel);
    }
    int PriceOf(const PlayerLevelsData& row) const override { return row.increaseNumberPrice.value; }
    const char* OfferName() const override { return "On_Increase_Number_Button"; }
    void Upgrade(int price) override;

    bool isPunchAnimationCompleted = true;
};
