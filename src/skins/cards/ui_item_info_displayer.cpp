/*
 * Runs an item's card from its hidden start to its removal. `Initialize` must come first, since it
 * stores the item and the parts that the other methods use. Pressing the double button offers a
 * video, and its callback grants the amount again and sets off the picture, shine and counter
 * animations. Closing takes two calls: `Destroy` silences the button, and
 * `StartHidingWithAnimation` slides the card apart and destroys its object.
 */
#include "skins/cards/ui_item_info_displayer.h"

#include "ads/rewarded_offer.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "engine/base/format.h"
#include "engine/base/saturate.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/pose_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "kit/ui_effects.h"

namespace tween = engine::tween;
using engine::Ease;

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kSlideDistance = 1000;
constexpr float kSlideSeconds = 0.4f;
constexpr float kCountSeconds = 0.75f;
constexpr float kArrowSeconds = 1.25f;
constexpr float kShineFromY = -450;
constexpr float kShineToY = 350;
constexpr float kShineSeconds = 0.75f;
// The shine sweeps for 0.75 s but starts to fade at 0.4 s, so it is about half transparent when it
// stops and gone at 1.15 s.
constexpr float kShineFadeDelay = 0.4f;
// Matches the picture's beat, 0.25 s up and 0.25 s down, so the number starts counting as the
// picture settles.
constexpr float kDoubledCountDelay = 0.5f;
constexpr float kDoubledBarFill = 0.5f;

struct Beat {
    float scale;
    float secondsEachWay;
    int loops;
};
// Each loop is one way, so an even count ends at the scale it began with.
constexpr int kThereAndBack = 2;
constexpr Beat kButtonBeat{1.2f, 0.25f, engine::kForever};
constexpr Beat kPictureBeat{1.5f, 0.25f, kThereAndBack};
constexpr Beat kCountingBeat{1.05f, 0.05f, engine::kForever};
constexpr Beat kCountedBeat{1.5f, 0.1f, kThereAndBack};

engine::Tween Pulse(engine::SceneObject& object, const Beat& beat) {
    return kit::ScaleThereAndBack(object, beat.scale, beat.secondsEachWay, beat.loops);
}

engine::Tween Slide(engine::SceneObject& object, float distance) {
    return tween::MoveLocal(object, object.LocalPosition() + engine::kRight * distance, kSlideSeconds)
        .SetEase(Ease::Linear);
}

}  // namespace

void UIItemInfoDisplayer::Initialize(const ItemSO& itemSO) {
    _audioSource = Object().Require<engine::AudioSource>();
    // Only the address is kept, so the item must outlive the card's use of it.
    _itemSO = &itemSO;
    cardRect = Object();
    pictureRect = _cardImage->Object();
    infoPanelRect = _infoPanelCanvasGroup->Object();
    _uIDoubleRewardButton->onClick.Connect(this, &UIItemInfoDisplayer::OnDoubleRewardButtonPressed);
    _canvasGroup = Object().Require<engine::CanvasGroup>();
    Hide();
    HideInfoPanel();
}

void UIItemInfoDisplayer::FillData() {
    _cardImage->sprite = _itemSO->Sprite;
    _title->text = _itemSO->ItemName;
    _cardAmountText->text = std::to_string(_itemSO->Amount);
    _doubleRewardButtonAmountText->text = engine::Format("x{}", DoubledAmount());
}

// Leaves the object alive; it only stops further presses from starting a video.
void UIItemInfoDisplayer::Destroy() {
    _uIDoubleRewardButton->onClick.Clear();
}

void UIItemInfoDisplayer::Show() {
    _canvasGroup->SetShown(true);
    Pulse(_uIDoubleRewardButton->Object(), kButtonBeat);
}

void UIItemInfoDisplayer::ShowInfoPanel(float showTime, float delayTime) {
    kit::FadeIn(*_infoPanelCanvasGroup, showTime).SetDelay(delayTime);
    OnInfoPanelShown.Emit();
}

void UIItemInfoDisplayer::StartHidingWithAnimation() {
    kit::Fade(*_canvasGroup, 0, kFadeSeconds);
    Slide(*pictureRect, -kSlideDistance);
    // The object is destroyed when this slide ends at 0.4 s, by which time the 0.25 s fade is
    // over. A fade made longer than the slide would be cut off.
    Slide(*infoPanelRect, kSlideDistance).OnComplete({&Object(), &engine::SceneObject::Destroy});
}

int UIItemInfoDisplayer::DoubledAmount() const {
    // Multiplying by 2.0 works in floating point, so a large amount cannot overflow before it is
    // saturated: 1,500,000,000 gives the largest `int` instead of a negative number.
    return engine::Saturate<int>(2.0 * _itemSO->Amount);
}

void UIItemInfoDisplayer::OnDoubleRewardButtonPressed() {
    // The reward is doubled only from the offer's callback; a refused offer just raises the event.
    if (!KestrumPlugin::OfferVideo({this, &UIItemInfoDisplayer::DoubleReward})) {
        KestrumPlugin::EventManager::RaiseEvent(Events::RewardedVideoNotAvailableEvent);
    }
}

void UIItemInfoDisplayer::DoubleReward() {
    _audioSource->PlayOneShot(_doubleRewardSound);
    // Listeners hear of the doubling before the item is added, so a balance read inside a handler
    // is still the old one.
    OnRewardDoubled.Emit();
    // Adds the amount once, not twice, as the count below starts from what the card already shows:
    // for 50 it adds 50 and counts from 50 to 100.
    _itemSO->AddItem(_itemSO->Amount);
    Pulse(*pictureRect, kPictureBeat).OnComplete({this, &UIItemInfoDisplayer::ShowArrowParticles});
    SweepShine();
    DoCounter(*_cardAmountText, _itemSO->Amount, DoubledAmount(), kDoubledBarFill, kDoubledCountDelay, false);
    // With the button gone, the same card cannot be doubled again by a press.
    _uIDoubleRewardButton->Object().SetActive(false);
}

void UIItemInfoDisplayer::SweepShine() {
    engine::SceneObject& shine = _shineImage->Object();
    // Position and opacity are both reset before their tweens start, because an earlier sweep
    // leaves the shine at the top and fully transparent.
    shine.SetLocalPosition({shine.LocalPosition().x, kShineFromY, 0});
    tween::MoveLocalY(shine, kShineToY, kShineSeconds).SetEase(Ease::Linear);
    _shineImage->color.a = 1;
    tween::Fade(*_shineImage, 0, kShineSeconds).SetEase(Ease::Linear).SetDelay(kShineFadeDelay);
}

void UIItemInfoDisplayer::ShowArrowParticles() {
    arrowParticles->SetActive(true);
    CallLater(kArrowSeconds, &UIItemInfoDisplayer::HideArrowParticles);
}

void UIItemInfoDisplayer::HideArrowParticles() {
    arrowParticles->SetActive(false);
}

// Counts the label from one value to the other and announces the end value. The flag adds the
// sound, the bar and the beating currency panel. The sound plays at once, while the bar and the
// number share a delay and a duration and so move together.
void UIItemInfoDisplayer::DoCounter(engine::Label& label, int startValue, int endValue,
                                    float sliderValueToFill, float delay,
                                    bool playCurrencyAvailablePanelAnimation) {
    if (playCurrencyAvailablePanelAnimation) {
        _audioSource->PlayOneShot(_progressSound);
        tween::Fill(*_slider, sliderValueToFill, kCountSeconds).SetEase(Ease::Linear).SetDelay(delay);
    }
    const auto finish = [=, this, &counted = label.Object()] {
        OnCounterCompleted.Emit(endValue);
        Pulse(counted, kCountedBeat);
        // The panel's beat loops forever, so it has to be killed here or it would outlast the
        // count.
        if (playCurrencyAvailablePanelAnimation) tween::Kill(_availableCurrencyPanel->Object());
    };
    const engine::Tween count = tween::Count(label, startValue, endValue, kCountSeconds);
    count.SetEase(Ease::Linear).SetDelay(delay).OnComplete({this, finish});
    // Hooked to the start of the count, so the panel does not beat during the delay.
    if (playCurrencyAvailablePanelAnimation) count.OnStart({this, &UIItemInfoDisplayer::PulseCurrencyPanel});
}

void UIItemInfoDisplayer::PulseCurrencyPanel() {
    Pulse(_availableCurrencyPanel->Object(), kCountingBeat);
}
