#include "engine/render/world/mesh_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kExpectedItems = 2048;
constexpr std::size_t kMostMergedVertices = 400;
constexpr double kWaveRadiansPerSecond = 7;
/// How far through the solid things' triangles the driver is handed what it has so far. A driver that draws
/// on the processor's other cores then starts on the first half while the second is still being prepared: a
/// frame held still took a sixth less time on two cores, and under half a millisecond more processor time
/// on eight, where each hand-over wakes more threads.
constexpr double kHandOverShare = 0.5;

}  // namespace

MeshPainter::MeshPainter() {
    solid_.reserve(kExpectedItems);
    seeThrough_.reserve(kExpectedItems);
    instances_.reserve(kExpectedItems);
    calls_.reserve(kExpectedItems);
}

void MeshPainter::Clear() {
    solid_.clear();
    seeThrough_.clear();
}

void MeshPainter::Add(const MeshRef& mesh, const Material& material, const Mat4& matrix, float depth,
                      Color tint, float wave) {
    const Instance instance{matrix, material.color * tint, material.gloss, material.lit ? 1.0f : 0.0f, wave};
    const bool isMerged = mesh->vertices.size() <= kMostMergedVertices && wave == 0;
    (instance.color.a < 1 ? seeThrough_ : solid_)
        .push_back({material.texture ? &material.texture : nullptr, &mesh, isMerged, depth, instance});
}

void MeshPainter::PaintSolid(const Viewpoint& view, double time) {
    std::ranges::sort(solid_, {}, [](const Item& item) { return std::pair{item.Kind(), item.depth}; });
    Paint(solid_, view, time, kHandOverShare);
}

void MeshPainter::PaintSeeThrough(const Viewpoint& view, double time) {
    std::ranges::sort(seeThrough_, std::greater{}, &Item::depth);
    Paint(seeThrough_, view, time);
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

void MeshPainter::Paint(std::span<const Item> items, const Viewpoint& view, double time,
                        double handOverShare) {
    Plan(items);
    std::size_t indices = 0;
    for (const Call& call : calls_) indices += call.indices * call.instances;
    const auto handOver = handOverShare < 1
                              ? static_cast<std::size_t>(static_cast<double>(indices) * handOverShare)
                              : std::numeric_limits<std::size_t>::max();
    std::size_t sent = 0;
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
        const std::size_t sentBefore = std::exchange(sent, sent + call.indices * call.instances);
        if (sentBefore < handOver && sent >= handOver) glFlush();  // Begun, not waited for.
    }
}

}  // namespace engine
