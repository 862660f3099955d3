#pragma once

#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh.h"

namespace engine {

/// The driver's copy of a mesh.
struct MeshBuffers {
    /// The first attribute that a mesh's vertices leave free.
    static constexpr GLuint kFirstFreeAttribute = 4;

    gl::VertexArray layout;
    gl::Buffer vertices{GL_ARRAY_BUFFER};
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};

    void Upload(const Mesh& mesh, GLenum usage);
};

/// The driver's copies of meshes and textures, made at first use.
class GpuCache {
public:
    GpuCache();

    /// Valid until the next call. The copy of a mesh that is gone is dropped.
    const gl::VertexArray& VerticesOf(const MeshRef& mesh);
    const gl::Texture& TextureOf(const Sprite& sprite);

private:
    struct MeshCopy {
        const Mesh* address;
        std::weak_ptr<const Mesh> source;
        MeshBuffers buffers{};
    };

    struct TextureCopy {
        Sprite source;
        gl::Texture texture;
    };

    std::vector<MeshCopy> meshes_;
    std::vector<TextureCopy> textures_;
};

}  // namespace engine
