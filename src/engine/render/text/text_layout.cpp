/*
 * Splits a text into lines and walks each one character by character, adding spacing and advances
 * to a running width. AddLine aligns its line about x = 0 and widens the block if needed. Only
 * once the widest line is known can Set shift the glyphs so that the block is centred.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr float kLineSpacing = 1.15f;
/// Heavy type needs a little air, or its outlines run together.
constexpr float kLetterSpacing = 0.015f;

// The leading ones of the first byte give the length: 0xC3 0xA9 has two, so 3 << 6 | 0x29 makes
// 0xE9. The clamp takes a stray byte alone and ends a cut-off sequence with the text, which must
// not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int ones = std::countl_one(lead);
    const std::size_t length = std::clamp<std::size_t>(ones, 1, text.size());
    char32_t character = lead & (0x7F >> ones);
    for (const char next : text.substr(1, length - 1)) character = character << 6 | (next & 0x3F);
    text.remove_prefix(length);
    return character;
}

}  // namespace

void TextLayout::Set(Typeface& typeface, std::string_view text, float alignment) {
    glyphs_.clear();
    size_.x = 0;
    float baseline = 0;
    for (std::size_t end; (end = text.find('\n')) != text.npos; baseline -= kLineSpacing) {
        AddLine(typeface, text.substr(0, end), baseline, alignment);
        text.remove_prefix(end + 1);
    }
    AddLine(typeface, text, baseline, alignment);

    size_.y = typeface.CapHeight() - baseline;
    const Vec2 shift{size_.x * (alignment - 0.5f), size_.y / 2 - typeface.CapHeight()};
    for (Placed& placed : glyphs_) placed.origin += shift;
}

void TextLayout::AddLine(Typeface& typeface, std::string_view line, float baseline, float alignment) {
    const std::size_t first = glyphs_.size();
    float width = 0;
    for (char32_t previous = 0; !line.empty();) {
        const char32_t character = TakeCharacter(line);
        if (previous) width += typeface.Kerning(previous, character) + kLetterSpacing;
        const Glyph& glyph = typeface.GlyphOf(character);
        if (!glyph.edges.empty()) glyphs_.push_back({&glyph, {width, baseline}});
        width += glyph.advance;
        previous = character;
    }
    for (std::size_t i = first; i < glyphs_.size(); ++i) glyphs_[i].origin.x -= width * alignment;
    size_.x = std::max(size_.x, width);
}

}  // namespace engine
