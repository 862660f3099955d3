/*
 * Checks how changed areas of a window are gathered into a few rectangles of whole pixels. Boxes
 * go in one at a time through Add, and InPixels returns rectangles cut to the window, with boxes
 * merged where they are near each other or too many.
 */
#include <gmock/gmock.h>

#include "engine/ui/paint/changes.h"

namespace engine::paint {
namespace {

using Box = ChangedBoxes::Box;

bool Holds(const gl::PixelRect& rect, const Box& box) {
    return rect.min.x <= box.min.x && rect.min.y <= box.min.y && rect.max.x >= box.max.x &&
           rect.max.y >= box.max.y;
}

TEST(ChangedBoxes, EveryBoxEndsUpWithinARectangleOfWholePixelsAndFarOnesStayApart) {
    // In the third case, joining the second box gives 60 by 10.5, against 160 by 10.5 for the
    // first, so the second takes it and the count stays at 3. In the last, the new box lies within
    // 30 of both others and links them.
    const struct {
        const char* what;
        std::vector<Box> added;
        std::size_t rectangles;
    } cases[] = {
        {"far apart", {{{0, 0}, {10, 10}}, {{100, 0}, {110, 10}}, {{0, 100}, {10, 110}}}, 3},
        {"near", {{{0, 0}, {10, 10}}, {{40, 0}, {50, 10}}}, 1},
        {"a fourth joins the one that grows least",
         {{{0, 0}, {10, 10}}, {{100, 0}, {110, 10}}, {{0, 200}, {10, 210}}, {{150, 0}, {160, 10.5f}}},
         3},
        {"one that grows to near another takes it in",
         {{{0, 0}, {10, 10}}, {{100, 0}, {110, 10}}, {{20.5f, 0}, {70, 9}}},
         1},
    };
    for (const auto& [what, added, rectangles] : cases) {
        ChangedBoxes boxes;
        for (const Box& box : added) boxes.Add(box);
        const Changes changes = boxes.InPixels({540, 960});
        EXPECT_EQ(changes.count, rectangles) << what;
        for (const Box& box : added) {
            EXPECT_TRUE(std::ranges::any_of(changes.Rects(), [&](auto& rect) { return Holds(rect, box); }))
                << what << ": " << box.min.x << ", " << box.min.y;
        }
    }
}

TEST(ChangedBoxes, WhatLiesOutsideTheWindowIsCutOffAndNothingLeftIsNoRectangle) {
    ChangedBoxes boxes;
    boxes.Add({{-20, 950.5f}, {30, 990}});
    boxes.Add({{600, 0}, {700, 10}});
    const Changes changes = boxes.InPixels({540, 960});
    ASSERT_EQ(changes.count, 1u);
    // 950.5 rounds down to 950 so that the half covered row is kept, and the other sides are cut
    // at 0 and 960. The box from x = 600 lies wholly beyond 540 and leaves nothing.
    EXPECT_EQ(changes.rects[0], (gl::PixelRect{{0, 950}, {30, 960}}));
}

}  // namespace
}  // namespace engine::paint
