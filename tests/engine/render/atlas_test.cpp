/*
 * Checks how rectangles are packed and whether bitmaps come back from the texture pages where
 * their regions say. The Skyline tests need no graphics and compare placed boxes with one another.
 * The AtlasTest fixture opens a GL context, and its tests add plain coloured bitmaps, then read
 * single texels back through a framebuffer. MixedSizes feeds both kinds with the same repeatable
 * sizes.
 */
#include "engine/render/atlas.h"

#include <gmock/gmock.h>

#include <array>
#include <random>

#include "engine/platform/gl_window.h"
#include "engine/render/skyline.h"
#include "engine/render/text/glyph_atlas.h"

namespace engine {
namespace {

using Texel = std::array<std::uint8_t, 4>;

struct Box {
    glm::ivec2 corner;
    glm::ivec2 size;
};

bool Overlap(const Box& a, const Box& b) {
    // Strict comparisons let boxes share an edge: one from 0 to 60 and one from 60 to 100 do not
    // overlap.
    return glm::all(glm::lessThan(a.corner, b.corner + b.size)) &&
           glm::all(glm::lessThan(b.corner, a.corner + a.size));
}

/// Sizes like those of glyphs, icons and the odd wide or tall picture, the same every time.
std::vector<glm::ivec2> MixedSizes(int count) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 dice(7);
    std::uniform_int_distribution<int> side(8, 90);
    std::vector<glm::ivec2> sizes;
    for (int i = 0; i < count; ++i) {
        // Braces fix the order of the two throws; parentheses would leave it to the compiler.
        glm::ivec2 size{side(dice), side(dice)};
        if (i % 9 == 0) size.x *= 3;
        if (i % 11 == 0) size.y *= 3;
        sizes.push_back(size);
    }
    return sizes;
}

TEST(Skyline, PacksTheAreaNearlyFullWithinItsBoundsAndNeverOverlaps) {
    const glm::ivec2 area{512, 256};
    Skyline skyline(area);
    std::vector<Box> placed;
    int filled = 0;
    for (const glm::ivec2& size : MixedSizes(400)) {
        const std::optional<glm::ivec2> corner = skyline.Place(size);
        // The 400 sizes hold several times the area, so refusals are expected, and smaller boxes
        // that come later may still fill gaps.
        if (!corner) continue;
        const Box box{*corner, size};
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(box.corner, glm::ivec2{0})));
        ASSERT_TRUE(glm::all(glm::lessThanEqual(box.corner + box.size, area)));
        for (const Box& other : placed) ASSERT_FALSE(Overlap(box, other));
        placed.push_back(box);
        filled += size.x * size.y;
    }
    EXPECT_GT(filled, 0.8 * area.x * area.y) << placed.size() << " placed";
}

TEST(Skyline, TakesWhatFitsExactlyAndRefusesWhatCannotFit) {
    Skyline skyline({100, 50});
    EXPECT_FALSE(skyline.Place({101, 1}));
    EXPECT_FALSE(skyline.Place({1, 51}));
    // The refusals above must not have used up room: these three fill the 100 by 50 area to the
    // last texel, so that even 1 by 1 is refused afterwards.
    EXPECT_EQ(skyline.Place({60, 50}), glm::ivec2(0, 0));
    EXPECT_EQ(skyline.Place({40, 20}), glm::ivec2(60, 0));
    EXPECT_EQ(skyline.Place({40, 30}), glm::ivec2(60, 20));
    EXPECT_FALSE(skyline.Place({1, 1}));
}

/// Reads texels back from the pages of an atlas.
class AtlasTest : public testing::Test {
protected:
    static constexpr glm::ivec2 kPage{128, 64};

    // Reads the texel at a share of the region, where 0 is its top left and 1 its bottom right;
    // shares outside that range reach its rim. It scales by kPage, so it suits atlases made with
    // that page size.
    Texel TexelAt(const Atlas::Region& region, Vec2 share) const {
        const glm::ivec2 texel{glm::floor(region.At(share) * Vec2{kPage})};
        const gl::Name<glGenFramebuffers, glDeleteFramebuffers> reader;
        // A texture cannot be read by glReadPixels directly, so it is attached to a framebuffer
        // for the moment. The default one is bound again before the name is deleted.
        glBindFramebuffer(GL_FRAMEBUFFER, reader);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, region.page->Id(), 0);
        Texel read{};
        glReadPixels(texel.x, texel.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return read;
    }

    // Made before the test body and destroyed after it, so the atlases there have a context for
    // their whole life.
    GlWindow context;
};

Bitmap Filled(glm::ivec2 size, Texel color) {
    Bitmap bitmap{size.x, size.y};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) std::copy(color.begin(), color.end(), bitmap.At(x, y));
    }
    return bitmap;
}

TEST_F(AtlasTest, EveryBitmapIsWhereItsRegionSaysWithItsEdgeRepeatedAndFullPagesLeadToNewOnes) {
    Atlas atlas(kPage);
    std::vector<std::pair<Atlas::Region, Texel>> added;
    const std::vector<glm::ivec2> sizes = MixedSizes(60);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // For i up to 59 neither channel wraps, so every bitmap has its own colour and a mix-up
        // shows.
        const Texel color{static_cast<std::uint8_t>(i * 4), static_cast<std::uint8_t>(255 - i), 77, 255};
        // Leaves room for a rim of one texel on both sides, so the largest bitmap just fits a
        // page.
        const glm::ivec2 size = glm::min(sizes[i], kPage - 2);
        added.emplace_back(atlas.Add(Filled(size, color)), color);
    }
    EXPECT_GT(atlas.PageCount(), 3);
    // Reading waits until everything is added, so a bitmap that was overwritten by a later one is
    // found too.
    for (const auto& [region, color] : added) {
        const Vec2 size = (region.bottomRight - region.topLeft) * Vec2{kPage};
        // Half a texel beyond each corner lies the rim, which a sampler reads at the bitmap's edge.
        const Vec2 rim = 0.5f / size;
        // For a bitmap 10 texels wide the rim is 0.05, and a share of -0.05 lands in the middle of
        // the texel before the first. The centre and the four corners are read.
        for (const Vec2& share :
             {Vec2{0.5f}, -rim, 1.0f + rim, Vec2{-rim.x, 1 + rim.y}, Vec2{1 + rim.x, -rim.y}})
            ASSERT_EQ(TexelAt(region, share), color) << share.x << ", " << share.y;
    }
}

TEST_F(AtlasTest, GrayPagesKeepTheFirstChannel) {
    Atlas atlas(kPage, gl::Texels::Gray);
    const Atlas::Region region = atlas.Add(Filled({10, 20}, {200, 9, 9, 9}));
    // A texture with one channel reads back with green and blue at 0 and alpha at full.
    EXPECT_EQ(TexelAt(region, Vec2{0.5f}), (Texel{200, 0, 0, 255}));
}

TEST_F(AtlasTest, AGlyphTallerThanAPageIsKeptMoreCoarselyOnIt) {
    Atlas atlas({48, 40}, gl::Texels::Gray);
    GlyphAtlas glyphs(atlas);
    Typeface typeface;
    const GlyphAtlas::Field& field = glyphs.FieldOf(typeface.GlyphOf('W'));
    const Vec2 texels = (field.region.bottomRight - field.region.topLeft) * Vec2{48, 40};
    // The page is 40 high, less a rim of one texel above and below.
    EXPECT_LE(texels.y, 38.0f);
    // The field still covers the whole glyph and its reach, in the glyph's own proportions.
    const Glyph& glyph = typeface.GlyphOf('W');
    EXPECT_LE(field.min.x, glyph.min.x - GlyphAtlas::kReach);
    EXPECT_GE(field.max.y, glyph.max.y + GlyphAtlas::kReach);
    EXPECT_NEAR(texels.x / texels.y, (field.max.x - field.min.x) / (field.max.y - field.min.y), 0.05f);
    EXPECT_EQ(atlas.PageCount(), 1u);
}

}  // namespace
}  // namespace engine
