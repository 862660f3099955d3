#include "engine/base/assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace engine {

std::string AssetPath(std::string_view relativePath) {
    const char* folder = std::getenv("TALLYRUN_ASSETS");
    return Format("{}/{}", folder ? folder : TALLYRUN_ASSETS, relativePath);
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
