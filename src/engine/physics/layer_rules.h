#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// Which layers meet which, and which are hit by rays, as one bit for each layer.
struct LayerRules {
    static constexpr int kLayerCount = 32;

    std::array<std::uint32_t, kLayerCount> meets;
    std::uint32_t hitByRays = ~0u;

    LayerRules() { meets.fill(~0u); }

    static std::uint32_t Bit(int layer) { return 1u << layer; }
    static void SetBit(std::uint32_t& bits, int layer, bool on) {
        bits = on ? bits | Bit(layer) : bits & ~Bit(layer);
    }
    bool Meet(int layer, int otherLayer) const { return (meets[layer] & Bit(otherLayer)) != 0; }
};

}  // namespace engine
