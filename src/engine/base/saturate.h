#pragma once

#include <concepts>
#include <limits>

namespace engine {

/// The whole part of a value, held to the range of `Whole`. Not-a-number gives 0.
template <std::signed_integral Whole, class Value>
constexpr Whole Saturate(Value value) {
    constexpr Whole kLowest = std::numeric_limits<Whole>::min();
    constexpr Whole kHighest = std::numeric_limits<Whole>::max();
    const auto wide = static_cast<long double>(value);
    if (wide >= kHighest) return kHighest;
    if (wide <= kLowest) return kLowest;
    return wide == wide ? static_cast<Whole>(value) : 0;
}

}  // namespace engine
