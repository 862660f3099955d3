#pragma once

#include "catalogue/item_so.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

/// A card that presents a reward which is already granted, and grants it once more for a video.
class UIItemInfoDisplayer : public engine::Component {
public:
    engine::Ref<engine::Image> _cardImage;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _cardAmountText;
    engine::Ref<engine::CanvasGroup> _infoPanelCanvasGroup;
    engine::Ref<engine::Button> _uIDoubleRewardButton;
    engine::Ref<engine::Label> _doubleRewardButtonAmountText;
    engine::Ref<engine::Image> _shineImage;
    engine::Ref<engine::SceneObject> arrowParticles;
    engine::Ref<engine::Label> _currencyAmountText;
    engine::Ref<engine::Image> _availableCurrencyPanel;
    engine::Ref<engine::Image> _slider;
    engine::AudioClip _progressSound;
    engine::AudioClip _doubleRewardSound;

    /// The card, its picture and its info panel, from `Initialize` on.
    engine::Ref<engine::SceneObject> cardRect;
    engine::Ref<engine::SceneObject> pictureRect;
    engine::Ref<engine::SceneObject> infoPanelRect;

    engine::Signal<> OnInfoPanelShown;
    /// Comes just before the second grant.
    engine::Signal<> OnRewardDoubled;
    engine::Signal<int> OnCounterCompleted;

    /// Leaves the card hidden.
    virtual void Initialize(const ItemSO& itemSO);
    virtual void FillData();
    /// Unhooks the listeners; the object stays.
    virtual void Destroy();

    void Show();
    void Hide() { _canvasGroup->SetShown(false); }
    void ShowInfoPanel(float showTime, float delayTime);
    void HideInfoPanel() { _infoPanelCanvasGroup->SetShown(false); }
    /// Slides the card apart, and then destroys its object.
    void StartHidingWithAnimation();

protected:
    void DoCounter(engine::Label& label, int startValue, int endValue, float sliderValueToFill, float delay,
                   bool playCurrencyAvailablePanelAnimation);

    const ItemSO* _itemSO = nullptr;

private:
    int DoubledAmount() const;
    void OnDoubleRewardButtonPressed();
    void DoubleReward();
    void SweepShine();
    void ShowArrowParticles();
    void HideArrowParticles();
    void PulseCurrencyPanel();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::AudioSource> _audioSource;
};
