/*
 * Builds the start screen: the title, the side buttons, the promotions, the hand that invites a
 * swipe, the boosters and the upgrade cards. Its parts hang in one column under a hidden view, and
 * the MainPanel on the view's object gathers the buttons it works with. Helpers take that panel
 * where their part has to call it or point back at it. The promotions come from the settings, so
 * the right side has one row for each of them and one more.
 */
#include "content/screens/start_screen.h"

#include "content/boot/settings.h"
#include "content/screens/upgrade_cards.h"
#include "content/screens/wiring.h"
#include "content/skins/skin_screens.h"
#include "content/theme/theme.h"
#include "engine/base/format.h"
#include "engine/tween/pose_tweens.h"
#include "engine/ui/still_screen.h"
#include "gameplay/level_manager.h"
#include "screens/start/booster_buttons.h"
#include "screens/start/main_panel.h"
#include "screens/start/more_games_button.h"
#include "skins/panel/ui_skin_panel_button.h"
#include "skins/shop/ui_shop_panel.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kTitleSwaySeconds = 4;
constexpr float kHandReach = 170;
constexpr float kHandSeconds = 0.9f;
/// The buttons down the two sides stand in rows.
constexpr float kFirstRow = 240;
constexpr float kRowPitch = 215;
constexpr float kSideButton = 150;
/// The runner keeps its share of the height in a taller window, and so does the guide beneath it.
constexpr Place kUnderTheRunner{{0.5f, 0.3f}, {0.5f, 0.3f}, {0, 0}, {700, 200}};

Place LeftSide(std::size_t row) {
    // Row 0 is at 240, row 1 at 25 and row 2 at -190: heights count upwards, so the rows go down.
    return Left(112, kFirstRow - kRowPitch * static_cast<float>(row), kSideButton, kSideButton);
}

Place RightSide(std::size_t row) {
    // Takes its height from the left side, so that rows with the same number stay level.
    return Right(112, LeftSide(row).position.y, kSideButton, kSideButton);
}

void AddTitle(SceneObject& column, const Place& place) {
    engine::Image& logo = AddImage(column, place, engine::Sprite("logo"));
    logo.keepAspect = true;
    AddLoop(logo.Object(), kTitleSwaySeconds, [](SceneObject& title, float turn) {
        // Tilts from -1.5 to 1.5 degrees as Swell goes from 0 to 1.
        title.SetLocalRotation(engine::FromEuler({0, 0, 3 * Swell(turn) - 1.5f}));
    });
}

engine::TweenAnimation& AddHandGuide(SceneObject& column, const Place& place) {
    SceneObject& guide = AddRect(column, "Guide", place);
    AddTag(guide, Top(0, 16, 470, 76), "SWIPE TO START");
    AddImage(guide, Top(0, 100, 440, 76), engine::Sprite("ui/steer"));
    auto& hand =
        AddIcon(guide, Top(12 - kHandReach, 134, 104, 104), "hand").Object().Add<engine::TweenAnimation>();
    // Kept as a recipe, so the tween is not built here but when the animation calls for it. The
    // move is relative: from -158 the hand goes 340 to the right, to 182, then back again, for
    // ever.
    hand.makeTween = [](SceneObject& object) {
        return engine::tween::MoveLocal(object, {2 * kHandReach, 0, 0}, kHandSeconds)
            .SetRelative()
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(engine::kForever, engine::LoopType::Yoyo);
    };
    return hand;
}

// A booster type used here has to offer button, mainPanel, recommendedBadge and CloseRecommended.
template <class Booster>
void AddBooster(MainPanel& panel, const ButtonParts& parts) {
    auto& booster = parts.object.Add<Booster>();
    booster.button = parts.button;
    booster.mainPanel = panel;
    booster.recommendedBadge = AddIcon(parts.face, TopLeft(20, 12, 70, 70), "star_filled").Object();
    // Has to follow the badge's assignment, so that the booster has a badge to close.
    booster.CloseRecommended();
}

void AddPromotion(MainPanel& panel, SceneObject& column, std::size_t index) {
    const Settings::Promotion& game = Settings::Get().promotions[index];
    // Names count from one and rows from zero: index 0 is promo.game.1 and stands in row 0.
    const ButtonParts tile =
        AddBareButton(column, engine::Format("promo.game.{}", index + 1), RightSide(index));
    AddIcon(tile.face, Stretch(8, 0, 8, 16), game.icon);
    AddCaptionBelow(tile.face, kSideButton, game.name);
    AddBody(AddPill(tile.face, TopLeft(18, 8, 64, 42), colors::kInk).Object(), Stretch(4), "AD", 26,
            engine::kWhite);
    // The handler holds the address by value, so it does not lean on the settings entry. The panel
    // goes in by reference and is also named as the owner of the connection.
    tile.button.onClick.Connect(&panel, [&panel, url = game.url] { panel.OpenTollbrookGameLink(url); });
}

void AddMoreGames(SceneObject& column, const Place& place) {
    const ButtonParts parts =
        AddRoundButton(column, "promo.more", place, {Paint::Blue, "more_games", "MORE"});
    auto& more = parts.object.Add<MoreGamesButton>();
    more._button = parts.button;
    more._gameLink = Settings::Get().storePage;
}

}  // namespace

MainPanel& AddStartScreen(SceneObject& canvas, LevelManager& levelManager, AdNotAvailablePanel& notice) {
    SceneObject& screen = AddView(canvas, "Start screen").Object();
    auto& panel = screen.Add<MainPanel>();
    screen.Add<engine::StillScreen>();
    SceneObject& column = AddColumn(screen);

    // The tag starts blank; its text is up to the level manager, which is given the label.
    levelManager.levelText = AddTag(column, Top(0, 75, 290, 84), "");
    panel.settingsButton =
        AddRoundButton(column, "settings", TopRight(90, 78, 116, 116), {Paint::Blue, "settings"}).button;
    AddTitle(column, Top(0, 330, 580, 370));

    const ButtonParts shop = AddRoundButton(column, "shop", LeftSide(0), {Paint::Green, "shop", "SHOP"});
    shop.object.Add<UIShopPanelButton>();
    panel._uIShopPanelButton = shop.button;
    panel._uISkinPanelButton = AddSkinsButton(column, LeftSide(1));

    const std::size_t promotions = Settings::Get().promotions.size();
    for (std::size_t index = 0; index < promotions; ++index) AddPromotion(panel, column, index);
    // Takes the row after the last promotion: with two of them, rows 0 and 1 are full and this is
    // row 2. With none it moves up to row 0.
    AddMoreGames(column, RightSide(promotions));

    panel.handGuideAnimation = AddHandGuide(column, kUnderTheRunner);
    AddBooster<MagnetButton>(panel, AddRoundButton(column, "booster.magnet", BottomLeft(112, 170, 160, 160),
                                                   {Paint::Orange, "magnet", "MAGNET", true}));
    // Two cards 300 wide, at -158 and 158, leave a gap of 16 in the middle.
    panel.increaseNumberButton = AddNumberCard(column, Bottom(-158, 190, 300, 330), notice);
    panel.increaseIncomeButton = AddIncomeCard(column, Bottom(158, 190, 300, 330), notice);
    AddBooster<InvincibleButton>(panel,
                                 AddRoundButton(column, "booster.shield", BottomRight(112, 170, 160, 160),
                                                {Paint::Orange, "shield", "SHIELD", true}));
    return panel;
}

}  // namespace content
