#pragma once

namespace services {

/// Where on the screen a banner or a medium rectangle stands, centred.
enum class AdPosition { Top, Bottom };

}  // namespace services
