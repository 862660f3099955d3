#pragma once

#include <vector>

#include "content/levels/level_plan.h"
#include "engine/base/asset_node.h"

namespace content {

inline constexpr float kLongestLevel = 2000;
/// The least z and the largest x to either side at which an entry may stand.
inline constexpr float kFurthestBack = -10;
inline constexpr float kFurthestAside = 4;
inline constexpr int kHighestValue = 99'999;

/// What one line of a level file stands for: one entry, or a row of them when it has a "count".
std::vector<Entry> ReadEntries(const engine::AssetNode& line);

}  // namespace content
