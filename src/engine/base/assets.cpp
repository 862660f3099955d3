/*
 * Turns names below the asset folder into full paths, tests whether a file is there and reads
 * whole files into memory. Each call looks the folder up again, in the environment first.
 */
#include "engine/base/assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_set>

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace engine {

std::string AssetPath(std::string_view relativePath) {
    const char* folder = std::getenv("TALLYRUN_ASSETS");
    return Format("{}/{}", folder ? folder : TALLYRUN_ASSETS, relativePath);
}

bool HasAsset(std::string_view relativePath) {
    static std::mutex mutex;
    static std::unordered_set<std::string> found;
    std::string path = AssetPath(relativePath);
    const std::lock_guard lock(mutex);
    if (found.contains(path)) return true;
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(path, unreadable)) return false;
    // Only hits are remembered, so a file added later is still found. The key is the full path, so
    // another folder gets its own entries.
    found.insert(std::move(path));
    return true;
}

std::string ReadAsset(std::string_view relativePath) {
    const std::string path = AssetPath(relativePath);
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw FatalError(Format("{}: the asset is missing or cannot be read", path));
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace engine
