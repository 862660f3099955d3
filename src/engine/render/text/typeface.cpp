/*
 * Reads one installed font through FreeType and turns its characters into straight edges and
 * measures in ems. GlyphOf has FreeType walk an outline with a Pen, which flattens the curves;
 * Kerning compares the edges of two such glyphs. Both keep their answers in maps, so the work is
 * done once for each character or pair.
 */
#include "engine/render/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/owned.h"

namespace engine {
namespace {

constexpr const char* kPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";
constexpr int kEdgesPerCurve = 8;

// The typeface keeps its kerning in a table that FreeType does not read, so pairs are fitted by their shapes.
constexpr float kUsualGap = 0.09f;
constexpr float kShareOfGapClosed = 0.6f;
constexpr float kMostKerning = 0.09f;
/// Points this far apart in height still face each other.
constexpr float kFacingHeight = 0.12f;

/// Follows FreeType's outline and leaves straight edges behind.
struct Pen {
    std::vector<Glyph::Edge>& edges;
    float emsPerUnit;
    Vec2 position{0};

    static Pen& Of(void* pen) { return *static_cast<Pen*>(pen); }
    Vec2 Point(const FT_Vector* point) const { return Vec2{point->x, point->y} * emsPerUnit; }
    // Drops edges without length, since measuring the distance to an edge divides by its squared
    // length.
    void LineTo(Vec2 end) {
        if (end != position) edges.push_back({std::exchange(position, end), end});
    }
    // Repeated mixing gives the point of the cubic curve at `t`. The last step has a `t` of
    // exactly 1, so the pen lands on `end` and the outline stays closed.
    void CurveTo(Vec2 first, Vec2 second, Vec2 end) {
        const Vec2 start = position;
        for (int step = 1; step <= kEdgesPerCurve; ++step) {
            const float t = static_cast<float>(step) / kEdgesPerCurve;
            const Vec2 middle = mix(first, second, t);
            LineTo(mix(mix(mix(start, first, t), middle, t), mix(middle, mix(second, end, t), t), t));
        }
    }
};

constexpr FT_Outline_Funcs kPenMoves{
    .move_to =
        [](const FT_Vector* end, void* user) {
            // Only moves the pen. FreeType itself ends each contour with a line back to its start,
            // so no closing edge is added here.
            Pen& pen = Pen::Of(user);
            pen.position = pen.Point(end);
            return 0;
        },
    .line_to =
        [](const FT_Vector* end, void* user) {
            Pen& pen = Pen::Of(user);
            pen.LineTo(pen.Point(end));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* end, void* user) {
            Pen& pen = Pen::Of(user);
            const Vec2 pull = pen.Point(control);
            // A quadratic curve is also a cubic one, whose two control points lie two thirds of
            // the way from either end to the single one.
            pen.CurveTo(mix(pull, pen.position, 1.0f / 3), mix(pull, pen.Point(end), 1.0f / 3),
                        pen.Point(end));
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* end, void* user) {
            Pen& pen = Pen::Of(user);
            pen.CurveTo(pen.Point(first), pen.Point(second), pen.Point(end));
            return 0;
        },
};

bool IsLetter(char32_t character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

// Sets the right glyph at the left one's advance and compares the middles of their edges: with an
// advance of 0.6, middles at 0.5 and 0.05 are 0.15 apart. When no edges face each other the gap
// stays 1, which earns the pair the most kerning.
float NarrowestGap(const Glyph& left, const Glyph& right) {
    float gap = 1;
    for (const Glyph::Edge& mine : left.edges) {
        for (const Glyph::Edge& theirs : right.edges) {
            const float above = std::min(mine.from.y, mine.to.y) - std::max(theirs.from.y, theirs.to.y);
            const float below = std::min(theirs.from.y, theirs.to.y) - std::max(mine.from.y, mine.to.y);
            // The larger of the two is the height between the edges, and is negative where they
            // overlap.
            if (std::max(above, below) > kFacingHeight) continue;
            gap = std::min(gap, left.advance + (theirs.from.x + theirs.to.x - mine.from.x - mine.to.x) / 2);
        }
    }
    return gap;
}

}  // namespace

std::string TypefacePath() {
    std::error_code unreadable;
    if (std::filesystem::is_regular_file(kPath, unreadable)) return kPath;
    throw FatalError(Format("The typeface {} is missing: install the package fonts-league-spartan.", kPath));
}

// The face is declared last and so destroyed first, as it must be released before its library.
struct Typeface::Reader {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    float emsPerUnit = 0;
};

Typeface::Typeface() : reader_(std::make_unique<Reader>()) {
    const std::string path = TypefacePath();
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool failed = FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &face);
    // Handed over before the throw, so that a library whose face failed to open is still released.
    reader_->library.reset(library);
    if (failed) throw FatalError(Format("The typeface {} cannot be read.", path));
    reader_->face.reset(face);
    reader_->emsPerUnit = 1.0f / face->units_per_EM;
}

Typeface::~Typeface() = default;

// References into the map survive later insertions, so Kerning can hold two glyphs at once.
const Glyph& Typeface::GlyphOf(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    Glyph& glyph = entry->second;
    FT_Face face = reader_->face.get();
    // A character that fails to load stays in the map as an empty glyph without advance, and is
    // not tried again. Unscaled loading gives font units, hence the factor below.
    if (!isNew || FT_Load_Char(face, character, FT_LOAD_NO_SCALE)) return glyph;

    Pen pen{glyph.edges, reader_->emsPerUnit};
    FT_Outline_Decompose(&face->glyph->outline, &kPenMoves, &pen);
    const FT_Glyph_Metrics& box = face->glyph->metrics;
    glyph.min = Vec2{box.horiBearingX, box.horiBearingY - box.height} * pen.emsPerUnit;
    glyph.max = glyph.min + Vec2{box.width, box.height} * pen.emsPerUnit;
    glyph.advance = static_cast<float>(box.horiAdvance) * pen.emsPerUnit;
    return glyph;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kerning_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew && IsLetter(left) && IsLetter(right)) {
        const float excess = NarrowestGap(GlyphOf(left), GlyphOf(right)) - kUsualGap;
        // A gap of 0.19 exceeds the usual by 0.1 and gives -0.06; from 0.24 on it stays at -0.09.
        // Tight pairs get 0 and are never pushed apart.
        entry->second = -std::clamp(excess * kShareOfGapClosed, 0.0f, kMostKerning);
    }
    return entry->second;
}

}  // namespace engine
