#include "content/boot/ad_cards.h"

#include "content/boot/full_screen_ad_card.h"
#include "services/local/ad_screen.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Sprite;
using services::AdFormat;
using services::AdPosition;
using services::AdScreen;

constexpr int kViewOrder = 90;
constexpr int kFullScreenOrder = 100;
constexpr float kBannerHeight = 130;
const engine::Vec2 kMRecSize{600, 500};
constexpr float kMRecMargin = 44;

/// Keeps the cards across scene loads, and shows those of the banners and rectangles that are up.
class AdCards : public engine::Component {
public:
    // Each card is paired with the format and position it stands for.
    std::vector<std::pair<AdScreen::View, engine::Ref<SceneObject>>> views;

protected:
    void OnCreate() override {
        // Both canvases hang below this object, so the full-screen cards outlive the scene too.
        Object().KeepAcrossLoads();
        AdScreen::Get().onChanged.Connect(this, &AdCards::Refresh);
        Refresh();
    }

private:
    void Refresh() {
        // A card is active while at least one view that is up equals its key, and goes dark when
        // none is left.
        for (const auto& [view, card] : views)
            card->SetActive(std::ranges::count(AdScreen::Get().Views(), view) > 0);
    }
};

SceneObject& AddBanner(SceneObject& canvas, AdPosition position, const AdProduct& product) {
    // The edge is 1 for the top and 0 for the bottom, and it steers the signs below. The strip's
    // centre is moved half its height into the screen: 130 * (0.5 - 1) = -65 at the top, +65 at
    // the bottom.
    const float edge = position == AdPosition::Top ? 1 : 0;
    const Place strip{{0, edge}, {1, edge}, {0, kBannerHeight * (0.5f - edge)}, {0, kBannerHeight}};
    engine::Image& paper = AddImage(canvas, strip, {}, engine::Rgb(0xf7f9ff));
    paper.blocksPointer = true;
    SceneObject& banner = paper.Object();
    AddImage(banner, {{0, 1 - edge}, {1, 1 - edge}, {0, 4 * edge - 2}, {0, 4}}, {}, colors::kMist);

    // The strip stretches with the canvas, but the row keeps a width of 1080 in its middle, so
    // picture and text hold their distances.
    SceneObject& row = AddRect(banner, "Row", Center(0, 0, 1080, kBannerHeight));
    AddImage(row, Left(100, 0, 108, 108), Sprite(product.picture));
    AddBody(row, Left(490, 22, 620, 56), product.name, 50, OutlineOf(product.paint)).align =
        engine::Label::Align::Left;
    AddBody(row, Left(490, -28, 620, 44), product.slogan, 34).align = engine::Label::Align::Left;
    AddTestAdTag(row, Right(125, 0, 170, 54));
    return banner;
}

SceneObject& AddMRec(SceneObject& canvas, AdPosition position, const AdProduct& product) {
    const auto pin = position == AdPosition::Top ? Top : Bottom;
    // The card's centre lies 44 + 500 / 2 = 294 from the chosen edge, which leaves the margin of
    // 44 free.
    SceneObject& card =
        AddPanel(canvas, "MRec", pin(0, kMRecMargin + kMRecSize.y / 2, kMRecSize.x, kMRecSize.y));
    AddWell(card, Stretch(30, 28, 30, 170));
    AddImage(card, Top(0, 180, 270, 270), Sprite(product.picture));
    AddBody(card, Bottom(0, 122, 520, 70), product.name, 62, OutlineOf(product.paint));
    AddBody(card, Bottom(0, 68, 520, 44), product.slogan, 34);
    AddTestAdTag(card, TopLeft(112, 66, 136, 44));
    return card;
}

}  // namespace

void AddAdCards(SceneObject& scene) {
    using enum AdFormat;
    constexpr AdPosition kTop = AdPosition::Top;
    constexpr AdPosition kBottom = AdPosition::Bottom;
    // The root survives scene loads, so a second call would leave two sets of cards.
    SceneObject& root = scene.AddChild("AdCards");
    SceneObject& views = AddCanvas(root, "Banners", kViewOrder);
    // The position is given twice, in the key and to the builder. The two must agree, or a view at
    // the top would light up a card at the bottom.
    root.Add<AdCards>().views = {{{Banner, kTop}, AddBanner(views, kTop, kCactus)},
                                 {{Banner, kBottom}, AddBanner(views, kBottom, kBoots)},
                                 {{MRec, kTop}, AddMRec(views, kTop, kSoda)},
                                 {{MRec, kBottom}, AddMRec(views, kBottom, kToaster)}};

    SceneObject& fullScreen = AddCanvas(root, "FullScreenAds", kFullScreenOrder);
    AddFullScreenAdCard(fullScreen, AppOpen, kCactus);
    AddFullScreenAdCard(fullScreen, Interstitial, kToaster);
    AddFullScreenAdCard(fullScreen, Rewarded, kSoda);
}

}  // namespace content
