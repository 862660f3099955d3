#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

namespace engine {

/// Fills "{}" or "{0}" placeholders. The pattern is checked at compile time.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// The same for a pattern that is chosen at run time.
template <class... Args>
std::string FormatPattern(std::string_view pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// A whole number with a comma between groups of three digits, whatever the regional settings.
std::string WithThousands(std::int64_t value);

}  // namespace engine
