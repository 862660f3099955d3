/*
 * Finds the first ground or fixed bridge, in plan order, that holds a point; bridges raised by
 * disc buttons don't count.
 */
#include "content/levels/level_plan.h"

namespace content {

const Floor* LevelPlan::FloorUnder(engine::Vec3 point, float margin) const {
    for (const Entry& entry : entries) {
        const bool isFloor = entry.kind == EntryKind::Ground || entry.kind == EntryKind::Bridge;
        if (isFloor && entry.floor.Holds(point, margin)) return &entry.floor;
    }
    return nullptr;
}

}  // namespace content
