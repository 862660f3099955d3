/*
 * Turns a parsed level file into a plan in two passes. The first reads the name, the finish, the
 * walls and the track lines; the second checks places against the complete plan, because the
 * ground beneath a thing may be listed after it. Each entry's source line is remembered in
 * between, so that a late complaint still names the right line.
 */
#include "content/levels/level_reader.h"

#include "content/levels/entry_reader.h"
#include "engine/base/format.h"
#include "gameplay/player/player_movement.h"

namespace content {
namespace {

using engine::AssetNode;

// The message in ReadWalls spells this number out, so the two must change together.
constexpr std::size_t kMostWalls = 20;
/// The busiest level holds under a hundred. Ten thousand reach the start screen in a fraction of a second,
/// and a hundred thousand hold some 400 MB.
constexpr std::size_t kMostThings = 10'000;
/// How far from an edge the runner must be put down.
constexpr float kFooting = 0.2f;

std::vector<int> ReadWalls(const AssetNode& list) {
    std::vector<int> walls;
    for (const AssetNode& wall : list.Items()) {
        const int strength = wall.Int(1, kHighestValue);
        // Equal strengths are refused too: 10, 20, 20 fails at the third wall.
        if (!walls.empty() && strength <= walls.back()) wall.Fail("must be stronger than the wall before it");
        walls.push_back(strength);
    }
    if (walls.empty() || walls.size() > kMostWalls) list.Fail("must hold from 1 to 20 walls");
    return walls;
}

void CheckPlace(const LevelPlan& plan, const AssetNode& line, const Entry& entry) {
    if (entry.position.z >= plan.finishZ) line.Fail("lies beyond the finish line");
    if (entry.kind == EntryKind::Revive && !plan.FloorUnder(entry.position, kFooting)) {
        line.Fail("a revive point needs ground beneath it");
    }
}

}  // namespace

LevelPlan ReadLevel(const AssetNode& file) {
    file.AllowOnly({"name", "track", "finish", "walls"});
    LevelPlan plan;
    plan.name = file["name"].String();
    plan.finishZ = file["finish"].Float(kRunnerStart.z + 1, kLongestLevel);
    plan.walls = ReadWalls(file["walls"]);

    // Kept in a named vector because lineOfEntry points into it until the last check.
    const std::vector<AssetNode> lines = file["track"].Items();
    std::vector<const AssetNode*> lineOfEntry;
    for (const AssetNode& line : lines) {
        // One line may yield several entries, so both lists grow together and index i means the
        // same thing in each.
        for (const Entry& entry : ReadEntries(line)) {
            plan.entries.push_back(entry);
            lineOfEntry.push_back(&line);
        }
        if (plan.entries.size() > kMostThings)
            file["track"].Fail(engine::Format("holds more than {} things", kMostThings));
    }
    // The margin counts from the sides only: on a floor 2 wide, the start may be at most 2 / 2 -
    // 0.2 = 0.8 from its middle.
    if (!plan.FloorUnder(kRunnerStart, kFooting)) file["track"].Fail("the start has no ground beneath it");
    if (!plan.FloorAtFinish()) file["finish"].Fail("the ground does not reach it");
    for (std::size_t i = 0; i < plan.entries.size(); ++i) CheckPlace(plan, *lineOfEntry[i], plan.entries[i]);
    return plan;
}

}  // namespace content
