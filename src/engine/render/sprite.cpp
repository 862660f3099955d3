/*
 * Turns a sprite's name into its asset path, and throws at construction when that asset does not
 * exist.
 */
#include "engine/render/sprite.h"

#include "engine/base/assets.h"
#include "engine/base/error.h"

namespace engine {

Sprite::Sprite(std::string name, float border) : name_(std::move(name)), border_(border) {
    const std::string file = "art/" + name_ + ".svg";
    if (!HasAsset(file)) throw FatalError("The picture " + AssetPath(file) + " is missing.");
}

}  // namespace engine
