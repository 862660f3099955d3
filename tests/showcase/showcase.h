#pragma once

#include "engine/scene/scene_object.h"

namespace support {

/// A scene that uses every kind of drawing: lit digits on a track, a glass wall with a label, and a button at
/// the bottom that lets shards fall and logs "Dropped shards".
void BuildShowcase(engine::SceneObject& scene);

}  // namespace support
