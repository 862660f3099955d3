#include "engine/render/sprite.h"

#include <filesystem>

#include "engine/base/assets.h"
#include "engine/base/error.h"

namespace engine {

Sprite::Sprite(std::string name, float border) : name_(std::move(name)), border_(border) {
    const std::string path = AssetPath("art/" + name_ + ".svg");
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(path, unreadable))
        throw FatalError("The picture " + path + " is missing.");
}

}  // namespace engine
