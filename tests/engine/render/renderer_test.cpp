/*
 * Draws small scenes and checks the colours of single pixels in screenshots. RendererTest sets up
 * a camera whose picture is easy to reckon with: a point at (x, y, z) appears at (x / z, y / z).
 * AddBox puts in unlit boxes, so their colours arrive unchanged, and ColorAt takes a new picture
 * at every call. Later tests put canvases over the world, and StillScreenTest adds a screen behind
 * which the picture of the world is kept. Since taking a picture can renew what is kept, the order
 * of pictures and frames matters there.
 */
#include <span>

#include "engine/mesh/solids.h"
#include "engine/platform/screenshot.h"
#include "engine/render/camera.h"
#include "engine/render/label_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/still_screen.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace engine {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kBlack{0, 0, 0, 1};

// Compares red, green and blue but not alpha. The 0.03 allows for rounding to bytes and for
// blending.
MATCHER_P(Shows, color, "") {
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    return distance(Vec3{arg}, Vec3{color}) < 0.03f;
}

/// Too fine to be merged with other meshes.
Shape LargeBall() {
    return Sphere(0.5f, 48);
}

/// A camera at the origin under a black sky. At a distance of 1, its picture spans y from -1 to 1.
class RendererTest : public support::EngineTest {
protected:
    RendererTest() {
        // At 90 by 160 the picture reaches from -0.5625 to 0.5625 across, in half heights.
        device.screenSize = {90, 160};
        camera.fieldOfView = 90;
        camera.skyTop = camera.skyBottom = kBlack;
    }

    MeshRenderer& AddBox(Vec3 position, Vec3 size, Color color) {
        SceneObject& object = Scene().AddChild("Box", position);
        object.SetLocalScale(size);
        // The boxes share one mesh, but each call makes a material of its own.
        return object.Add<MeshRenderer>(box,
                                        std::make_shared<Material>(Material{.color = color, .lit = false}));
    }

    /// The colour at so many half heights of the picture to the right of its centre, and above it.
    Color ColorAt(float x, float y) { return ColorIn(screenshots.Take(), x, y); }

    static Color ColorIn(const Bitmap& picture, float x, float y) {
        // Row 0 is the top. In a picture of 90 by 160, (0.5, 0.5) is the pixel at column 85 and
        // row 40. A y of -1 would be one row past the end, so callers stay above it.
        const std::uint8_t* pixel =
            picture.At((picture.width + x * picture.height) / 2, (1 - y) * picture.height / 2);
        return Color{pixel[0], pixel[1], pixel[2], pixel[3]} / 255.0f;
    }

    Screenshots screenshots;
    Camera& camera = Scene().AddChild("Camera").Add<Camera>();
    MeshRef box = Box(Vec3{1}).Finish();
};

TEST_F(RendererTest, XIsRightYIsUpAndTheNearerOutsideWins) {
    // The red box is centred at (0.6, 1, 2) and so seen at (0.3, 0.5). The other points are its
    // mirror images, which catch a flipped axis.
    AddBox({0.6f, 1, 2}, Vec3{0.5f}, kRed);
    AddBox({0, 0, 6}, {20, 20, 6}, kGreen);
    AddBox({0, 0, 5}, Vec3{2}, kBlue);

    EXPECT_THAT(ColorAt(0.3f, 0.5f), Shows(kRed));
    EXPECT_THAT(ColorAt(-0.3f, 0.5f), Shows(kGreen));
    EXPECT_THAT(ColorAt(0.3f, -0.5f), Shows(kGreen));
    EXPECT_THAT(ColorAt(0, 0), Shows(kGreen)) << "The blue box is inside the green one.";
}

TEST_F(RendererTest, EveryWindowShowsAllOfThePortraitPicture) {
    // At a distance of 1 this box covers the portrait picture exactly, so its edges show where
    // that picture ends.
    AddBox({0, 0, 1}, {9.0f / 8, 2, 0.001f}, kRed);

    // Twice as tall: the width decides, and the picture takes the middle half of the height, up to
    // 0.5.
    device.screenSize = {90, 320};
    EXPECT_THAT(ColorAt(0.27f, 0.48f), Shows(kRed));
    EXPECT_THAT(ColorAt(0, 0.52f), Shows(kBlack));
    // Wider than the portrait: the height decides, and the sides beyond 0.5625 show what lies past
    // the picture.
    device.screenSize = {320, 160};
    EXPECT_THAT(ColorAt(0.54f, 0.98f), Shows(kRed));
    EXPECT_THAT(ColorAt(0.59f, 0), Shows(kBlack));
}

TEST_F(RendererTest, WhatIsDrawnOverShowsThroughNearerThingsAndStillHidesItsOwnBack) {
    // The front faces reach to 2 / 2 / 3.75 = 0.27 for red and 1.5 / 4.35 = 0.34 for blue, so 0.3
    // falls on blue alone. The small green box covers up to 0.08, which leaves 0.1 to the label.
    AddBox({0, 0, 4}, {2, 2, 0.5f}, kRed).drawnOver = true;
    AddBox({0, 0, 4.6f}, {3, 3, 0.5f}, kBlue).drawnOver = true;
    AddBox({0, 0, 2}, Vec3{0.3f}, kGreen);
    AddBox({0, 0, 3}, {3, 3, 0.1f}, {1, 1, 1, 0.5f});
    auto& label = Scene().AddChild("Label", {0, 0, 3.2f}).Add<Label3D>();
    label.text = "I";
    label.height = 1;
    label.color = kGreen;

    EXPECT_THAT(ColorAt(0, 0), Shows(kRed)) << "over the box and the glass before it";
    EXPECT_THAT(ColorAt(0, 0.1f), Shows(kRed)) << "over the label before it";
    EXPECT_THAT(ColorAt(0.3f, 0), Shows(kBlue)) << "around the nearer one, which hides the rest";
    EXPECT_THAT(ColorAt(0.42f, 0), Shows(Color{0.5f, 0.5f, 0.5f, 1})) << "beside them, only the glass";
}

TEST_F(RendererTest, GlassBlendsFromBackToFront) {
    // Added in neither order of depth, so the sorting has to come from the renderer. Red in front
    // keeps 0.5, green half of the rest, 0.25, and blue half of that, 0.125.
    AddBox({0, 0, 2}, {1, 1, 0.1f}, {1, 0, 0, 0.5f});
    AddBox({0, 0, 4}, {1, 1, 0.1f}, {0, 0, 1, 0.5f});
    AddBox({0, 0, 3}, {1, 1, 0.1f}, {0, 1, 0, 0.5f});

    EXPECT_THAT(ColorAt(0, 0), Shows(Color{0.5f, 0.25f, 0.125f, 1}));
}

TEST_F(RendererTest, ALabelShowsOverTheGlassBehindItAndThroughTheGlassBeforeIt) {
    // The front of this glass is at 3.01, just behind the label at 3, so a small error in the
    // sorting would tint the letter blue.
    AddBox({0, 0, 3.06f}, {3, 3, 0.1f}, {0, 0, 1, 0.5f});
    AddBox({0, 0, 2}, {3, 3, 0.1f}, {1, 0, 0, 0.5f});
    auto& label = Scene().AddChild("Label", {0, 0, 3}).Add<Label3D>();
    label.text = "I";
    label.height = 2;
    label.color = kGreen;
    label.outlineColor = kWhite;

    EXPECT_THAT(ColorAt(0, 0), Shows(Color{0.5f, 0.5f, 0, 1}));
    // Above the letter, half of the red glass and a quarter of the blue one remain.
    EXPECT_THAT(ColorAt(0, 0.45f), Shows(Color{0.5f, 0, 0.25f, 1}));
}

TEST_F(RendererTest, AShadowEndsWithTheGroundAndFadesAndShrinksAsItsCasterRises) {
    camera.skyTop = camera.skyBottom = kWhite;
    // Looking straight down from 4 above the ground, so 0.1 in the picture is 0.4 in the world.
    camera.Object().SetPosition({0, 4, 0});
    camera.Object().SetRotation(FromEuler({90, 0, 0}));
    // The ground ends at x = 0, under the middle of the caster. The sky is as white as the ground,
    // so a shadow that ran on past the edge would show.
    AddBox({-1, -0.5f, 0}, {2, 1, 4}, kWhite).catchesShadows = true;
    // Fully transparent, so that the shadow under it can be seen from above.
    MeshRenderer& caster = AddBox({0, 0.05f, 0}, {2, 0.1f, 2}, Color{0});
    caster.castsShadow = true;

    const float onContact = ColorAt(-0.1f, 0).r;
    // This is x = -0.9 on the ground, just inside the caster's edge at -1.
    const float underTheEdge = -0.225f;
    EXPECT_LT(onContact, 0.8f);
    EXPECT_LT(ColorAt(underTheEdge, 0).r, 0.8f);
    EXPECT_THAT(ColorAt(0.1f, 0), Shows(kWhite));

    caster.Object().SetPosition({0, 1, 0});
    EXPECT_GT(ColorAt(-0.1f, 0).r, onContact + 0.1f);
    EXPECT_LT(ColorAt(-0.1f, 0).r, 0.95f);
    EXPECT_THAT(ColorAt(underTheEdge, 0), Shows(kWhite)) << "It has drawn in from the caster's edge.";

    caster.Object().SetPosition({0, -0.5f, 0});
    EXPECT_THAT(ColorAt(-0.1f, 0), Shows(kWhite)) << "It has fallen below the ground.";
}

TEST_F(RendererTest, CopiesShareADrawCallAndWhatIsOutOfSightCostsNone) {
    // An empty picture gives the number of calls to compare with.
    screenshots.Take();
    const int forTheSky = screenshots.DrawCalls();
    // A mask of layers: bit 0 lets in layer 0, and the ball on layer 5 stays out.
    camera.layers = 1;
    // AddBox takes its mesh from this member, so from here on it adds balls that are too fine to
    // be merged.
    box = LargeBall().Finish();

    // One ball is behind the camera, one beside the view, one beyond the haze and one on a layer
    // that is not shown.
    AddBox({0, 0, -3}, Vec3{1}, kRed);
    AddBox({9, 0, 3}, Vec3{1}, kRed);
    AddBox({0, 0, camera.hazeEnd + 2}, Vec3{1}, kRed);
    AddBox({0, 0, 3}, Vec3{1}, kRed).Object().layer = 5;
    screenshots.Take();
    EXPECT_EQ(screenshots.DrawCalls(), forTheSky);

    // Two colours and a hundred separate materials still have to fit into one call.
    for (int i = 0; i < 100; ++i) AddBox({0, 0, 2 + i * 0.1f}, Vec3{1}, i % 2 ? kRed : kBlue);
    screenshots.Take();
    EXPECT_EQ(screenshots.DrawCalls(), forTheSky + 1);
}

TEST_F(RendererTest, SmallMeshesOfAnyShapeShareADrawCallAndKeepTheirPlacesAndColours) {
    AddBox({-1, 0, 3}, Vec3{0.5f}, kRed);
    screenshots.Take();
    const int forOne = screenshots.DrawCalls();
    AddBox({1, 0, 3}, Vec3{0.5f}, kGreen).mesh = Sphere(0.5f, 8).Finish();
    EXPECT_THAT(ColorAt(-0.33f, 0), Shows(kRed));
    EXPECT_THAT(ColorAt(0.33f, 0), Shows(kGreen));
    // ColorAt takes pictures too, so this counts the calls of the last one, with both meshes in
    // it.
    EXPECT_EQ(screenshots.DrawCalls(), forOne);
}

TEST_F(RendererTest, AMeshBuiltWhereAnOldOneWasIsNotMistakenForIt) {
    // One address for both, as an allocator may well give them.
    Mesh slot;
    MeshRenderer& renderer = AddBox({0, 0, 2}, Vec3{1}, kWhite);
    for (const Color& color : {kRed, kBlue}) {
        slot = *LargeBall().Paint(color).Finish();
        // The empty deleter is needed because the mesh lives on the stack. The pointer has the
        // same address both times, so a renderer that knew meshes by address alone would show red
        // again.
        renderer.mesh = MeshRef(&slot, [](const Mesh*) {});
        EXPECT_THAT(ColorAt(0, 0), Shows(color));
    }
}

TEST_F(RendererTest, TheWorldIsLeftOutOnlyUnderABarThatHidesItAcrossTheWindow) {
    AddBox({0, 0, 2}, {20, 20, 1}, kGreen);
    SceneObject& canvas = Scene().AddChild("Canvas");
    canvas.Add<Canvas>();
    SceneObject& bar = canvas.AddChild("Bar");
    UiRect& place = bar.Add<UiRect>();
    // The top quarter of the window, which is y from 0.5 to 1 in half heights.
    place.anchorMin = {0, 0.75f};
    place.anchorMax = {1, 1};
    Image& paint = bar.Add<Image>();
    paint.color = kRed;

    EXPECT_THAT(ColorAt(0, 0.9f), Shows(kRed));
    EXPECT_THAT(ColorAt(0, 0.47f), Shows(kGreen)) << "The world reaches up to the bar.";
    paint.color.a = 0.5f;
    EXPECT_THAT(ColorAt(0, 0.9f), Shows(Color{0.5f, 0.5f, 0, 1}));
    paint.color.a = 1;
    // Opens the left tenth, from -0.5625 to -0.45, while the bar is opaque again. The world has to
    // be drawn for that strip.
    place.anchorMin.x = 0.1f;
    EXPECT_THAT(ColorAt(-0.53f, 0.9f), Shows(kGreen)) << "Beside a narrower bar.";
}

TEST_F(RendererTest, APictureTakesItsTintAndAlphaAndGreysOnAButtonThatCannotBePressed) {
    AddBox({0, 0, 2}, {20, 20, 1}, kBlue);
    SceneObject& canvas = Scene().AddChild("Canvas");
    canvas.Add<Canvas>();
    struct Case {
        float left;
        Color tint;
        bool onDisabledButton;
        Color seen;
    };
    const Case cases[] = {
        {0.0f, kRed, false, kRed},
        {0.25f, {0, 1, 0, 0.5f}, false, {0, 0.5f, 0.5f, 1}},
        {0.5f, kGreen, true, {0.495f, 0.595f, 0.495f, 1}},  // Nine tenths of the way to its brightness.
    };
    // A draw call of pictures that need no toning takes a plainer shader, until one of them needs it.
    for (const Case& added : cases) {
        SceneObject& picture = canvas.AddChild("Picture");
        UiRect& place = picture.Add<UiRect>();
        place.anchorMin = {added.left, 0};
        place.anchorMax = {added.left + 0.25f, 1};
        picture.Add<Image>(Sprite("blank")).color = added.tint;
        if (added.onDisabledButton) picture.Add<Button>().interactable = false;
        // Looks again at the pictures added before, since a new one may change the shader that
        // draws them all. The subtraction gives the index, as added refers into the array.
        for (const Case& one : std::span{cases}.first(&added - cases + 1)) {
            const float x = (one.left + 0.125f) * 2 - 1;  // In half heights, in a picture half as wide.
            EXPECT_THAT(ColorAt(x * 0.5625f, 0), Shows(one.seen)) << one.left << " with " << added.left;
        }
    }
}

TEST_F(RendererTest, BehindAStillScreenTheWorldIsDrawnAgainOnceItsPictureIsOldOrTheCameraMoves) {
    const Vec3 inSight{0, 1, 2};  // Above the middle, where a picture upside down would not show it.
    const Vec3 outOfSight{9, 1, 2};
    SceneObject& box = AddBox(inSight, Vec3{1}, kRed).Object();
    CanvasGroup& screen = Scene().AddChild("Still screen").Add<CanvasGroup>();
    screen.Object().Add<StillScreen>();
    screen.Object().Add<Canvas>();
    SceneObject& patch = screen.Object().AddChild("Patch");
    UiRect& place = patch.Add<UiRect>();
    place.anchorMin = Vec2{0.4f};
    place.anchorMax = Vec2{0.6f};
    patch.Add<Image>().color = kGreen;
    // This picture also fills the store: the world with the box in sight is what is kept.
    EXPECT_THAT(ColorAt(0, 0), Shows(kGreen));

    patch.SetActive(false);
    // The box has gone from the world, so red below can come from the kept picture alone.
    box.SetPosition(outOfSight);
    EXPECT_THAT(ColorAt(0, 0.5f), Shows(kRed)) << "kept, and shown again under what the screen draws";
    EXPECT_THAT(ColorAt(0, -0.5f), Shows(kBlack)) << "the right way up";
    Frames(3);
    EXPECT_THAT(ColorAt(0, 0.5f), Shows(kBlack)) << "old";

    box.SetPosition(inSight);
    // The picture kept last has no box in it. One degree of turning must be enough to replace it
    // at once, before it grows old.
    camera.Object().SetRotation(FromEuler({0, 1, 0}));
    EXPECT_THAT(ColorAt(0, 0.5f), Shows(kRed)) << "The camera turned.";

    screen.alpha = 0.5f;
    box.SetPosition(outOfSight);
    EXPECT_THAT(ColorAt(0, 0.5f), Shows(kBlack)) << "The screen is fading.";
}

TEST_F(RendererTest, BehindAVeilOverTheWholeWindowTheWorldIsDrawnAgainLessOften) {
    const Vec3 inSight{0, 1, 2};
    SceneObject& box = AddBox(inSight, Vec3{1}, kRed).Object();
    SceneObject& screen = Scene().AddChild("Still screen");
    screen.Add<StillScreen>();
    screen.Add<Canvas>();
    SceneObject& veil = screen.AddChild("Veil");
    UiRect& place = veil.Add<UiRect>();
    place.anchorMin = Vec2{0};
    Image& paint = veil.Add<Image>();
    struct Case {
        float top;
        float alpha;
        int framesKept;
    };
    const Case cases[] = {
        {1, 0.5f, 6},     // Half of it shows: twice as long.
        {1, 0.95f, 12},   // At most a fifth of a second.
        {0.9f, 0.5f, 3},  // It leaves a strip at the top unveiled.
    };
    for (const Case& veiled : cases) {
        place.anchorMax = {1, veiled.top};
        paint.color = {0, 0, 0, veiled.alpha};
        box.SetPosition(inSight);
        // Every case has another angle, so the camera counts as moved and the kept picture starts
        // afresh with the box in sight.
        camera.Object().SetRotation(FromEuler({0, 0, &veiled - cases + 1.0f}));  // Drawn anew.
        EXPECT_THAT(ColorAt(0, 0.5f), Shows(kRed * (1 - veiled.alpha))) << veiled.alpha;
        box.SetPosition({9, 1, 2});
        int frames = 0;
        // Counts the frames until the missing box is noticed. Under the veil of 0.95 red is just
        // 0.05, hence the low limit of 0.01; the 20 ends the loop if the world is not drawn again.
        for (; frames < 20 && ColorAt(0, 0.5f).r > 0.01f; ++frames) Frames(1);
        // Three frames is the plain age, as under the partial veil. Half showing gives 3 / 0.5 =
        // 6, and a twentieth would give 60 but stops at 12.
        EXPECT_EQ(frames, veiled.framesKept) << veiled.alpha << " up to " << veiled.top;
    }
}

/// Over a red wall that fills the picture, in a window large enough that what changes far apart is painted
/// again apart.
class StillScreenTest : public RendererTest {
protected:
    StillScreenTest() {
        device.screenSize = {360, 640};
        // The front of the wall is at z = 3 and reaches far past the picture, so red shows
        // wherever no patch is painted.
        AddBox({0, 0, 6}, {20, 20, 6}, kRed);
        screen.Add<StillScreen>();
        screen.Add<Canvas>();
    }

    /// A plain picture between those shares of the window's width and height, from the bottom left.
    SceneObject& AddPatch(Vec2 min, Vec2 max, Color color) {
        SceneObject& patch = screen.AddChild("Patch");
        UiRect& place = patch.Add<UiRect>();
        place.anchorMin = min;
        place.anchorMax = max;
        patch.Add<Image>().color = color;
        return patch;
    }

    SceneObject& screen = Scene().AddChild("Still screen");
};

TEST_F(StillScreenTest, WhereAPictureMovedOrFadedTheWorldShowsAgainAndTheRestIsKept) {
    UiRect& place = AddPatch({0.1f, 0.4f}, {0.3f, 0.6f}, kGreen).Require<UiRect>();
    Image& fading = AddPatch({0.4f, 0.1f}, {0.6f, 0.2f}, kBlue).Require<Image>();
    AddPatch({0.4f, 0.8f}, {0.6f, 0.9f}, kBlue);
    // Takes the first picture, which the changes below are measured against.
    EXPECT_THAT(ColorAt(-0.4f, 0), Shows(kGreen));

    place.anchorMin.x = 0.7f;
    place.anchorMax.x = 0.9f;
    fading.color.a = 0;
    Frames(1);
    // One picture serves all four checks, because a second one would be taken with nothing changed
    // since the first.
    const Bitmap moved = screenshots.Take();
    EXPECT_THAT(ColorIn(moved, 0.4f, 0), Shows(kGreen));
    EXPECT_THAT(ColorIn(moved, -0.4f, 0), Shows(kRed)) << "where it was";
    EXPECT_THAT(ColorIn(moved, 0, -0.7f), Shows(kRed)) << "faded";
    EXPECT_THAT(ColorIn(moved, 0, 0.7f), Shows(kBlue)) << "as it was";

    Frames(1);
    EXPECT_THAT(ColorAt(0.4f, 0), Shows(kGreen)) << "nothing changed";
}

TEST_F(StillScreenTest, TheWorldFillsTheRowsThatABarAtTheTopLeavesOpen) {
    AddPatch({0, 0.75f}, Vec2{1}, kBlue);

    // The first round draws the world and later ones may reuse it. Both points must hold in each,
    // so the kept rows have to return to their own place below the bar.
    for (int frame = 0; frame < 3; ++frame, Frames(1)) {
        const Bitmap picture = screenshots.Take();
        EXPECT_THAT(ColorIn(picture, 0, 0.8f), Shows(kBlue));
        EXPECT_THAT(ColorIn(picture, 0, -0.9f), Shows(kRed)) << "in frame " << frame;
    }
}

TEST_F(RendererTest, AScreenshotThatCannotBeWrittenSaysSo) {
    // The folder does not exist, so the file cannot be opened, and the failure has to reach the
    // caller as an exception.
    EXPECT_THROW(screenshots.Save("/no/such/folder/shot.png"), FatalError);
}

}  // namespace
}  // namespace engine
