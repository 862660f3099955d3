#pragma once

#include "content/theme/theme.h"

namespace content {

/// A made-up thing for a stand-in ad to sell.
struct AdProduct {
    const char* name;
    const char* slogan;
    const char* picture;
    Paint paint;
};

inline constexpr AdProduct kSoda{"Fizzlewump", "The berry that bites back", "ads/soda", Paint::Purple};
inline constexpr AdProduct kToaster{"Toastapult", "Breakfast, airborne", "ads/toaster", Paint::Orange};
inline constexpr AdProduct kCactus{"Prickle Pal", "The pet that stays put", "ads/cactus", Paint::Green};
inline constexpr AdProduct kBoots{"Splishers", "No puddle is safe", "ads/boot", Paint::Blue};

/// The tag that every stand-in ad carries; best about 170 by 54.
inline void AddTestAdTag(engine::SceneObject& parent, const Place& place) {
    AddBody(AddPill(parent, place).Object(), Stretch(), "Test ad", place.size.y * 0.58f, engine::kWhite);
}

}  // namespace content
