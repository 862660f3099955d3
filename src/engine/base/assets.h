#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The full path of a file below `assets/`. The environment's TALLYRUN_ASSETS names another such folder.
std::string AssetPath(std::string_view relativePath);

/// Whether that file below `assets/` is there. A file once found is taken to stay, so a scene that is loaded
/// again does not look for its pictures and sounds again.
bool HasAsset(std::string_view relativePath);

/// The content of a file below `assets/`. Throws `FatalError` when it cannot be read.
std::string ReadAsset(std::string_view relativePath);

}  // namespace engine
