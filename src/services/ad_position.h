#pragma once

#include <string_view>

namespace services {

/// Where on the screen a banner or a medium rectangle stands, centred.
enum class AdPosition { Top, Bottom };

constexpr std::string_view NameOf(AdPosition position) {
    return position == AdPosition::Top ? "Top" : "Bottom";
}

}  // namespace services
