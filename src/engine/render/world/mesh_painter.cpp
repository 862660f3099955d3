#include "engine/render/world/mesh_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace engine {
namespace {

constexpr std::size_t kExpectedItems = 2048;
constexpr double kWaveRadiansPerSecond = 7;

}  // namespace

bool MeshPainter::Item::DrawsWith(const Item& other) const {
    if (*mesh != *other.mesh) return false;
    return texture && other.texture ? *texture == *other.texture : texture == other.texture;
}

MeshPainter::MeshPainter() {
    solid_.reserve(kExpectedItems);
    seeThrough_.reserve(kExpectedItems);
    instances_.reserve(kExpectedItems);
}

void MeshPainter::Clear() {
    solid_.clear();
    seeThrough_.clear();
}

void MeshPainter::Add(const MeshRef& mesh, const Material& material, const Mat4& matrix, float depth, Color tint,
                      float wave) {
    const Instance instance{matrix, material.color * tint, material.gloss, material.lit ? 1.0f : 0.0f, wave};
    (instance.color.a < 1 ? seeThrough_ : solid_)
        .push_back({&mesh, material.texture ? &material.texture : nullptr, depth, instance});
}

void MeshPainter::PaintSolid(const Viewpoint& view, double time) {
    std::ranges::sort(solid_, {},
                      [](const Item& item) { return std::tuple{item.texture, item.mesh->get(), item.depth}; });
    Paint(solid_, view, time);
}

void MeshPainter::PaintSeeThrough(const Viewpoint& view, double time) {
    std::ranges::sort(seeThrough_, std::greater{}, &Item::depth);
    Paint(seeThrough_, view, time);
}

void MeshPainter::Paint(std::span<const Item> items, const Viewpoint& view, double time) {
    instances_.clear();
    for (const Item& item : items) instances_.push_back(item.instance);
    instanceBuffer_.Upload(instances_);

    const auto wavePhase = static_cast<float>(std::fmod(time * kWaveRadiansPerSecond, 2 * std::numbers::pi));
    const gl::Program* inUse = nullptr;
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const Item& item = items[first];
        while (end < items.size() && items[end].DrawsWith(item)) ++end;

        const gl::Program& program = item.texture ? textured_ : plain_;
        if (std::exchange(inUse, &program) != &program) {
            view.Use(program);
            program.Set("wavePhase", wavePhase);
        }
        if (item.texture) cache_.TextureOf(*item.texture).Bind();
        const gl::VertexArray& vertices = cache_.VerticesOf(*item.mesh);
        instanceBuffer_.Bind();
        vertices.SetLayout({3, 3, 3, 3, 4, 3}, GpuCache::kFirstFreeAttribute, 1, first);
        gl::DrawTriangles(0, (*item.mesh)->indices.size(), end - first);
    }
}

}  // namespace engine
