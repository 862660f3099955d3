/*
 * Fills a view with the title art, a row of hopping coins and a heading. The coins loop at the
 * same pace, each a little behind its left neighbour.
 */
#include "content/screens/loading_view.h"

#include "content/boot/title_screen.h"
#include "content/screens/wiring.h"
#include "content/theme/theme.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr int kCoins = 3;
constexpr float kHopHeight = 36;
constexpr float kHopSeconds = 0.9f;

void AddHoppingCoins(SceneObject& parent, const Place& place) {
    SceneObject& row = AddRect(parent, "Coins", place);
    for (int index = 0; index < kCoins; ++index) {
        const auto order = static_cast<float>(index);
        // Gives x -90, 0 and 90. The 1 is the middle index of three coins, so it must change along
        // with kCoins.
        SceneObject& coin = AddIcon(row, Center(90 * (order - 1), 0, 76, 76), "cash").Object();
        AddLoop(coin, kHopSeconds, [order](SceneObject& object, float turn) {
            // Each coin lags by 0.15 of a loop, or 0.135 seconds. The third starts at -0.3, so
            // Swell has to accept values below 0.
            object.SetLocalPosition({object.LocalPosition().x, kHopHeight * Swell(turn - 0.15f * order), 0});
        });
    }
}

}  // namespace

View& AddLoadingView(SceneObject& canvas) {
    View& view = AddView(canvas, "Loading");
    AddTitleArt(view.Object());
    AddHoppingCoins(view.Object(), Center(0, -260, 0, 0));
    AddHeading(view.Object(), Center(0, -350, 500, 70), "Loading...", 52);
    return view;
}

}  // namespace content
