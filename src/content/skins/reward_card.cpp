/*
 * Builds the card for a cash reward as a tree of parts and hands over the ones that change later.
 * `BuildRewardCard` puts the `Card` and the `RewardCardPresenter` on the same object and passes
 * the card through the helpers, which fill its fields as they build. The title, the amounts and
 * the picture begin empty, and the arrows, the shine and the balance begin out of sight, so the
 * prefab holds no reward of its own.
 */
#include "content/skins/pages.h"
#include "content/sound.h"
#include "content/theme/theme.h"
#include "skins/cards/reward_card_presenter.h"

namespace content {
namespace {

using engine::SceneObject;
using Card = UIResourceItemInfoDisplayer;

// Shared by the face and the rays behind it, so that both keep one centre. The face is 660 high
// and so spans 0 to 660 above the column's middle; the balance, centred at -175 and 270 high,
// begins 40 below it.
constexpr float kFaceY = 330;

SceneObject& AddRisingArrows(SceneObject& face) {
    auto& arrows = AddRect(face, "Arrows", Center(0, -160, 620, 300)).Add<engine::ParticleImage>();
    arrows.playOnEnable = true;
    arrows.sprite = Icon("arrow_up");
    arrows.burstSeconds = 0.55f;
    arrows.lifetime = {0.55f, 0.7f};
    arrows.speed = {500, 800};
    arrows.spread = 0;
    arrows.size = {70, 110};
    // With `playOnEnable` set, switching this object on is what starts the burst, so it has to be
    // off until then.
    arrows.Object().SetActive(false);
    return arrows.Object();
}

void AddFace(SceneObject& column, Card& card) {
    SceneObject& face = AddImage(column, Center(0, kFaceY, 540, 660), Slab(Paint::Purple)).Object();
    AddImage(face, Center(0, 20, 520, 520), engine::Sprite("ui/glow"));
    card._title = AddHeading(face, Top(0, 80, 460, 100), "", 80, engine::kWhite, OutlineOf(Paint::Purple));
    card._cardImage = AddImage(face, Center(0, 20, 360, 360), {});
    card._cardImage->keepAspect = true;
    card._cardAmountText = AddHeading(face, Bottom(0, 105, 460, 130), "", 116, colors::kGold);
    // Alpha 0 keeps the shine unseen while it is already in its place, over the picture and the
    // amount.
    card._shineImage = AddImage(face, Center(0, 0, 760, 240), engine::Sprite("ui/glow"), {1, 1, 1, 0});
    card.arrowParticles = AddRisingArrows(face);
    AddSparkles(face, Stretch(-70));
}

void AddBalance(SceneObject& column, Card& card) {
    card._infoPanelCanvasGroup = AddHiddenGroup(column, "Info", Center(0, -175, 800, 270));
    SceneObject& panel = AddPanel(card._infoPanelCanvasGroup->Object(), "Panel", Stretch());
    card._yourCurrencyText = AddBody(panel, Left(200, 46, 300, 80), "", 56, colors::kInk);

    card._availableCurrencyPanel = AddPill(panel, Right(240, 46, 360, 96), colors::kInk);
    SceneObject& balance = card._availableCurrencyPanel->Object();
    AddIcon(balance, Left(36, 0, 112, 112), "cash");
    card._currencyAmountText = AddHeading(balance, Stretch(100, 0, 28, 0), "", 60);
    card._slider = AddProgressBar(panel, Bottom(0, 82, 680, 56));
}

// The button gets no caption of its own, because its face holds three parts side by side: the
// icon, the word and a pill whose text is left for the card to fill.
void AddDoubleButton(SceneObject& column, Card& card) {
    const ButtonParts parts =
        AddButton(column, "card.double", Center(0, -440, 660, 150), {.paint = Paint::Orange});
    AddIcon(parts.face, Left(84, 7, 98, 98), "video");
    AddHeading(parts.face, Center(-55, 7, 240, 100), "DOUBLE", 60, engine::kWhite, OutlineOf(Paint::Orange));
    SceneObject& amount = AddPill(parts.face, Right(138, 7, 210, 88), OutlineOf(Paint::Orange)).Object();
    card._doubleRewardButtonAmountText = AddBody(amount, Stretch(20, 0, 20, 0), "", 60, engine::kWhite);
    card._uIDoubleRewardButton = parts.button;
}

}  // namespace

void BuildRewardCard(SceneObject& object) {
    object.Add<engine::CanvasGroup>();
    AddSound(object);
    auto& card = object.Add<Card>();
    card._progressSound = engine::AudioClip("progress");
    card._doubleRewardSound = engine::AudioClip("double");

    AddBackdrop(object, Paint::Blue);
    SceneObject& column = AddColumn(object);
    AddRays(column, Center(0, kFaceY, 1400, 1400), {1, 1, 1, 0.7f});
    AddFace(column, card);
    AddBalance(column, card);
    AddDoubleButton(column, card);
    // The collect button belongs to the presenter, whereas the double button was handed to the
    // card.
    object.Add<RewardCardPresenter>().closeButton =
        AddButton(column, "card.close", Center(0, -640, 440, 124), {.icon = "cash", .caption = "COLLECT"})
            .button;
}

}  // namespace content
