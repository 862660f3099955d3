#pragma once

#include "engine/render/world/gpu_cache.h"

namespace engine {

/// Many small meshes, put in their places in the world and joined into one for a frame.
class MergedMesh {
public:
    MergedMesh();

    void Clear();
    void Add(const Mesh& mesh, const glm::mat4x3& matrix, Color color);
    std::size_t IndexCount() const { return mesh_.indices.size(); }

    void Upload() { buffers_.Upload(mesh_, GL_STREAM_DRAW); }
    const gl::VertexArray& Layout() const { return buffers_.layout; }

private:
    Mesh mesh_;
    MeshBuffers buffers_;
};

}  // namespace engine
