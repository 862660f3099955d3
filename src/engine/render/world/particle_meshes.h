#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// The shapes of solid particles, about one unit across.
MeshRef MakeChunkMesh();
MeshRef MakeConfettiMesh();
/// Seen looking along +z.
MeshRef MakeSparkMesh();

}  // namespace engine
