/*
 * Builds the page for one ad format and keeps it in step with the ad that `AdScreen` is showing.
 * The builder puts the card on the canvas, makes the page beneath it, and hands the card
 * references to the parts that move. After that each `onChanged` leads to `Refresh`, which
 * switches the page on or off and poses it from the seconds shown.
 */
#include "content/boot/full_screen_ad_card.h"

#include <cmath>

#include "engine/base/format.h"
#include "services/local/ad_screen.h"

namespace content {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Sprite;
using services::AdFormat;
using services::AdScreen;

/// The game gets no frames under an ad, so the page moves by the ad's own time, with no tween or animator.
class FullScreenAdCard : public engine::Component {
public:
    AdFormat format{};
    Ref<SceneObject> page, rays, picture, close;
    /// Runs down until the ad can be closed.
    Ref<engine::Image> countdown;
    /// Only a rewarded video has these.
    Ref<engine::Image> rewardBar;
    Ref<engine::Label> rewardText;

protected:
    // `Refresh` follows the references at once, so the builder must have filled them before this
    // runs. The direct call picks up an ad that is already showing.
    void OnCreate() override {
        AdScreen::Get().onChanged.Connect(this, &FullScreenAdCard::Refresh);
        Refresh();
    }

private:
    void Refresh() {
        const auto& ad = AdScreen::Get().FullScreen();
        // The card sits on the canvas and not on the page, so hiding the page does not switch off
        // the object that has to bring it back.
        page->SetActive(ad && ad->format == format);
        // Past this point there is an ad of this format, so `ad` can be followed.
        if (!page->IsSwitchedOn()) return;
        const float seconds = ad->secondsShown;
        rays->SetLocalRotation(engine::FromEuler({0, 0, -14 * seconds}));
        picture->SetLocalRotation(engine::FromEuler({0, 0, 5 * std::sin(3 * seconds)}));
        picture->SetLocalScale(engine::Vec3{1 + 0.03f * std::sin(6 * seconds)});
        close->SetActive(ad->CanClose());
        // The dial empties from 1 to 0 and is half full at half the time.
        countdown->fillAmount = ad->CanClose() ? 0 : 1 - seconds / AdScreen::kSecondsToClose;
        if (!rewardBar) return;
        rewardBar->fillAmount = std::min(seconds / AdScreen::kSecondsToReward, 1.0f);
        // Rounded up, so that 2.3 seconds left reads as 3.
        const float left = std::ceil(AdScreen::kSecondsToReward - seconds);
        rewardText->text = ad->HasPaid() ? "Reward earned!" : engine::Format("Reward in {:.0f}", left);
    }
};

void AddPitch(SceneObject& column, FullScreenAdCard& card, const AdProduct& product) {
    card.rays = AddImage(column, Center(0, 200, 1500, 1500), Sprite("ui/rays"), {1, 1, 1, 0.5f}).Object();
    AddImage(column, Center(0, 200, 1000, 1000), Sprite("ui/glow"));
    card.picture = AddImage(column, Center(0, 200, 680, 680), Sprite(product.picture)).Object();
    const engine::Color outline = OutlineOf(product.paint);
    AddHeading(column, Center(0, -280, 960, 180), product.name, 150, engine::kWhite, outline);
    AddHeading(column, Center(0, -415, 960, 80), product.slogan, 60, engine::kWhite, outline);
    for (int star = -2; star <= 2; ++star)
        AddIcon(column, Center(110.0f * star, -540, 96, 96), "star_filled");
}

void AddRewardMeter(SceneObject& column, FullScreenAdCard& card) {
    SceneObject& plate = AddWell(column, Bottom(0, 80, 860, 200), colors::kShade).Object();
    AddIcon(plate, Left(110, 0, 140, 140), "gift");
    card.rewardText = AddHeading(plate, Center(80, 38, 600, 70), "", 56);
    card.rewardBar = AddProgressBar(plate, Center(80, -42, 600, 50));
}

}  // namespace

void AddFullScreenAdCard(SceneObject& canvas, AdFormat format, const AdProduct& product) {
    auto& card = canvas.Add<FullScreenAdCard>();
    card.format = format;
    card.page = AddBackdrop(canvas, product.paint).Object();
    SceneObject& column = AddColumn(*card.page);
    AddPitch(column, card, product);
    if (format == AdFormat::Rewarded) AddRewardMeter(column, card);

    AddTestAdTag(column, TopLeft(160, -10, 220, 70));
    // The dial has the same centre as the close button, which appears over it once the ad can be
    // closed.
    SceneObject& dial = AddPill(column, TopRight(110, -10, 96, 96)).Object();
    card.countdown = AddPill(dial, Stretch(14), engine::kWhite);
    card.countdown->fill = engine::Image::Fill::Clockwise;
    const ButtonParts close = AddCloseButton(column, "ad.close", false, TopRight(110, -10, 124, 124));
    close.button.onClick.Connect(&AdScreen::Get(), &AdScreen::Close);
    card.close = close.object;
}

}  // namespace content
