#include "engine/render/world/mesh_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace engine {
namespace {

constexpr std::size_t kExpectedItems = 2048;
constexpr std::size_t kMostMergedVertices = 400;
constexpr double kWaveRadiansPerSecond = 7;
/// The solid things are handed to the driver in this many parts of their triangles. A driver that draws on
/// the processor's other cores then starts on the first part while the next are still being prepared: a frame
/// held still took a sixth to a fifth less time on two cores, and no more processor time on eight that could
/// be told from the noise. A graphics card that draws in tiles may store and reload them at each hand-over,
/// so the parts are few.
constexpr int kSolidHandOvers = 4;
/// The share of the depth range, nearest the eye, that what is drawn over the rest is squeezed into: enough
/// to keep the layers of a digit apart, and nearer than all but what lies within a hand of the eye.
constexpr float kOverDepth = 0.1f;
constexpr std::size_t kExpectedOver = 16;

}  // namespace

MeshPainter::MeshPainter() {
    solid_.reserve(kExpectedItems);
    seeThrough_.reserve(kExpectedItems);
    over_.reserve(kExpectedOver);
    instances_.reserve(kExpectedItems);
    calls_.reserve(kExpectedItems);
}

void MeshPainter::Clear() {
    solid_.clear();
    seeThrough_.clear();
    over_.clear();
}

MeshPainter::Item MeshPainter::MakeItem(const MeshRef& mesh, const Material& material, const Mat4& matrix,
                                        float depth, Color tint, float wave) {
    const Instance instance{matrix, material.color * tint, material.gloss, material.lit ? 1.0f : 0.0f, wave};
    const bool isMerged = mesh->vertices.size() <= kMostMergedVertices && wave == 0;
    return {material.texture ? &material.texture : nullptr, &mesh, isMerged, depth, instance};
}

void MeshPainter::Add(const MeshRef& mesh, const Material& material, const Mat4& matrix, float depth,
                      Color tint, float wave) {
    Item item = MakeItem(mesh, material, matrix, depth, tint, wave);
    (item.instance.color.a < 1 ? seeThrough_ : solid_).push_back(item);
}

void MeshPainter::AddOver(const MeshRef& mesh, const Material& material, const Mat4& matrix) {
    over_.push_back(MakeItem(mesh, material, matrix, 0, kWhite, 0));
}

void MeshPainter::PaintSolid(const Viewpoint& view, double time) {
    std::ranges::sort(solid_, {}, [](const Item& item) { return std::pair{item.Kind(), item.depth}; });
    Paint(solid_, view, time, kSolidHandOvers);
}

void MeshPainter::PaintSeeThrough(const Viewpoint& view, double time) {
    std::ranges::sort(seeThrough_, std::greater{}, &Item::depth);
    Paint(seeThrough_, view, time);
}

void MeshPainter::PaintOver(const Viewpoint& view, double time) {
    if (over_.empty()) return;
    // Squeezed into the nearest sliver of depth, the meshes beat all else and still hide their own far sides.
    glDepthRangef(0, kOverDepth);
    Paint(over_, view, time);
    glDepthRangef(0, 1);
}

void MeshPainter::Plan(std::span<const Item> items) {
    instances_.clear();
    calls_.clear();
    merged_.Clear();
    for (const Item& item : items) {
        if (calls_.empty() || calls_.back().item->Kind() != item.Kind()) {
            calls_.push_back({&item, instances_.size(), 0, item.isMerged ? merged_.IndexCount() : 0, 0});
        }
        Call& call = calls_.back();
        const Mesh& mesh = **item.mesh;
        if (item.isMerged) {
            merged_.Add(mesh, item.instance.matrix, item.instance.color);
            if (call.instances == 0)
                instances_.push_back({Mat4{1}, kWhite, item.instance.gloss, item.instance.lit, 0});
            call.indices += mesh.indices.size();
        } else {
            instances_.push_back(item.instance);
            call.indices = mesh.indices.size();
        }
        call.instances = instances_.size() - call.firstInstance;
    }
    merged_.Upload();
    instanceBuffer_.Upload(instances_);
}

void MeshPainter::Paint(std::span<const Item> items, const Viewpoint& view, double time, int handOvers) {
    Plan(items);
    std::size_t indices = 0;
    for (const Call& call : calls_) indices += call.indices * call.instances;
    const std::size_t part = indices / static_cast<std::size_t>(handOvers) + 1;
    std::size_t sent = 0;
    std::size_t handOver = part;
    const auto wavePhase = static_cast<float>(std::fmod(time * kWaveRadiansPerSecond, 2 * std::numbers::pi));
    const gl::Program* inUse = nullptr;
    for (const Call& call : calls_) {
        const Item& item = *call.item;
        const gl::Program& program = item.texture ? textured_ : plain_;
        if (std::exchange(inUse, &program) != &program) {
            view.Use(program);
            program.Set("wavePhase", wavePhase);
        }
        if (item.texture) cache_.TextureOf(*item.texture).Bind();
        const gl::VertexArray& vertices = item.isMerged ? merged_.Layout() : cache_.VerticesOf(*item.mesh);
        instanceBuffer_.Bind();
        vertices.SetLayout({3, 3, 3, 3, 4, 3}, MeshBuffers::kFirstFreeAttribute, 1, call.firstInstance);
        gl::DrawTriangles(call.firstIndex, call.indices, call.instances);
        sent += call.indices * call.instances;
        if (sent >= handOver && sent < indices) {
            glFlush();  // Begun, not waited for.
            while (handOver <= sent) handOver += part;
        }
    }
}

}  // namespace engine
