/*
 * Hands out the driver's copies of meshes and sprites, making each at first use and finding it
 * again by a linear search. Meshes are matched by address and textures by sprite equality.
 * Textures stay for the cache's lifetime.
 */
#include "engine/render/world/gpu_cache.h"

#include "engine/render/bitmap.h"

namespace engine {
namespace {

constexpr std::size_t kExpectedMeshes = 512;
constexpr int kTextureSize = 256;

}  // namespace

void MeshBuffers::Upload(const Mesh& mesh, GLenum usage) {
    vertices.Upload(mesh.vertices, usage);
    // Position, normal, uv and colour take attributes 0 to 3, which is what puts
    // `kFirstFreeAttribute` at 4.
    layout.SetLayout({3, 3, 2, 4});
    indices.Upload(mesh.indices, usage);
}

GpuCache::GpuCache() {
    meshes_.reserve(kExpectedMeshes);
}

const gl::VertexArray& GpuCache::VerticesOf(const MeshRef& mesh) {
    for (const MeshCopy& copy : meshes_) {
        // A new mesh may get the address of one that is gone, so an address counts only while its
        // source lives.
        if (copy.address == mesh.get() && !copy.source.expired()) return copy.buffers.layout;
    }
    // Swept on a miss only, so a frame that finds all its meshes moves no copies.
    std::erase_if(meshes_, [](const MeshCopy& copy) { return copy.source.expired(); });
    MeshCopy& copy = meshes_.emplace_back(mesh.get(), mesh);
    copy.buffers.Upload(*mesh, GL_STATIC_DRAW);
    return copy.buffers.layout;
}

const gl::Texture& GpuCache::TextureOf(const Sprite& sprite) {
    for (const TextureCopy& copy : textures_) {
        if (copy.source == sprite) return copy.texture;
    }
    const Bitmap bitmap = RasteriseSprite(sprite, kTextureSize, kTextureSize);
    gl::Texture texture(bitmap.width, bitmap.height, bitmap.pixels.data());
    texture.MakeMipmaps();
    return textures_.emplace_back(sprite, std::move(texture)).texture;
}

}  // namespace engine
