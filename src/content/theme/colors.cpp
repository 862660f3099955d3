/*
 * Looks up a paint's picture name and outline colour in one table.
 */
#include "content/theme/colors.h"

namespace content {
namespace {

struct PaintEntry {
    const char* name;
    std::uint32_t outline;
};

/// In the order of `Paint`.
constexpr PaintEntry kPaints[] = {{"green", 0x17692a},  {"blue", 0x144a9e}, {"orange", 0x964206},
                                  {"purple", 0x47219c}, {"red", 0x8f1733},  {"grey", 0x454d7c}};

}  // namespace

const char* NameOf(Paint paint) {
    // The enum's value is the index, so a paint added there needs its entry at the same position
    // here.
    return kPaints[static_cast<int>(paint)].name;
}

engine::Color OutlineOf(Paint paint) {
    return engine::Rgb(kPaints[static_cast<int>(paint)].outline);
}

}  // namespace content
