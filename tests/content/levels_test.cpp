/*
 * Feeds small level files and level lists to the loader and checks what it makes of them, or why
 * it refuses them. LevelWith wraps one entry in an otherwise sound level, Load writes that and a
 * list to a temporary folder and reads them back, and ExpectRefusal expects the same load to
 * throw. The last test loads the game's own levels instead.
 */
#include "content/levels/levels.h"

#include <set>

#include "engine/base/format.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

using content::Levels;
using testing::HasSubstr;

constexpr const char* kList = R"({"levels": ["one.json"]})";

/// A level with ground from z = 0 to 20, and this second entry.
std::string LevelWith(const std::string& entry,
                      const std::string& ending = R"("finish": 20, "walls": [5, 10])") {
    // The ground is track[0], so the entry under test is track[1], the place that the refusals
    // name. Without ground up to the finish the level would be refused for that instead.
    return R"({"name": "One", "track": [{"kind": "ground", "z": 0, "length": 20}, )" + entry + "], " +
           ending + "}";
}

class LevelsTest : public testing::Test {
protected:
    // Both files are written again on each call, so one test can try many levels in the same
    // folder.
    Levels Load(const std::string& level, const std::string& list = kList) const {
        folder.Write("one.json", level);
        folder.Write("list.json", list);
        return Levels(folder.File("list.json"));
    }

    void ExpectRefusal(const std::string& level, const std::string& list, const std::string& message) const {
        EXPECT_THAT([&] { Load(level, list); },
                    testing::ThrowsMessage<engine::FatalError>(HasSubstr(message)));
    }

    // An entry with nothing wrong in it, for cases whose fault lies elsewhere in the level or in
    // the list.
    const std::string sound = R"({"kind": "revive", "z": 5})";
    support::TemporaryFolder folder;
};

TEST_F(LevelsTest, ARowRepeatsItsEntryAndItsSlide) {
    const Levels levels = Load(LevelWith(
        R"({"kind": "block", "z": 5, "x": -1, "toX": 0, "seconds": 2, "count": 3, "dx": 0.5, "dz": 1})"));
    const auto& entries = levels.Plans().at(0).entries;
    ASSERT_EQ(entries.size(), 4u);
    // Entry 0 is the ground and entries 1 to 3 are the row. The last block is two steps on: x is
    // -1 + 2 * 0.5 = 0 and z is 5 + 2 * 1 = 7. The slide's end moves along too, from 0 to 1.
    EXPECT_THAT(entries[3].position, support::IsNear({0, 0, 7}));
    EXPECT_EQ(entries[3].slide->toX, 1);
}

TEST_F(LevelsTest, ABadEntryIsRefusedWithItsPlaceAndTheReason) {
    // A reason that starts with a dot blames one field, and one that starts with a colon blames
    // the entry as a whole. The row of three saws stands at 15, 18 and 21, so just its last one
    // passes the finish at 20.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"kind": "dragon", "z": 5})", R"(: unknown kind "dragon")"},
        {R"({"kind": "number", "z": 5})", R"(: "value" is missing)"},
        {R"({"kind": "minusBox", "z": 5, "value": 0})", ".value: 0 is not between 1 and"},
        {R"({"kind": "saw", "z": "far"})", ".z: must be a number"},
        {R"({"kind": "saw", "z": 5, "value": 3})", R"(: a "saw" has no field "value")"},
        {R"({"kind": "saw", "z": 5, "toX": 1})", R"(: "seconds" is missing)"},
        {R"({"kind": "saw", "z": 5, "count": 2})", ": a row needs"},
        {R"({"kind": "saw", "z": 15, "count": 3, "dz": 3})", ": lies beyond the finish line"},
        {R"({"kind": "ground", "z": 5, "length": 1, "rails": "top"})", ".rails: must be"},
        {R"({"kind": "disc", "z": 5, "bridge": {"z": 8}})", R"(.bridge: "length" is missing)"},
        {R"({"kind": "revive", "z": 5, "x": 1.5})", ": a revive point needs ground"},
    };
    for (const auto& [entry, reason] : cases)
        ExpectRefusal(LevelWith(entry), kList, std::string("one.json: track[1]") + reason);
}

TEST_F(LevelsTest, ALevelOrAListThatCannotBePlayedIsRefused) {
    // The ground from LevelWith ends at 20, five short of this finish.
    ExpectRefusal(LevelWith(sound, R"("finish": 25, "walls": [5])"), kList,
                  "one.json: finish: the ground does not");
    ExpectRefusal(LevelWith(sound, R"("finish": 20, "walls": [5, 5])"), kList,
                  "one.json: walls[1]: must be stronger");
    ExpectRefusal(R"({"name": "", "track": [], "finish": 9, "walls": [1]})", kList,
                  "the start has no ground");
    ExpectRefusal(R"({"name": "One", "tra)", kList, "one.json: ");
    std::string crowd = sound;
    // The 101 rows make 10100 saws, although each row stays small and ends at z = 14.9, well
    // before the finish. The limit therefore has to count repeated things, not entries in the
    // file.
    for (int row = 0; row < 101; ++row) crowd += R"(, {"kind": "saw", "z": 5, "count": 100, "dz": 0.1})";
    ExpectRefusal(LevelWith(crowd), kList, "one.json: track: holds more than 10000 things");
    ExpectRefusal(LevelWith(sound), R"({"levels": []})", "list.json: levels: must name at least one");
    ExpectRefusal(LevelWith(sound), R"({"levels": ["two.json"]})",
                  R"(list.json: levels[0]: "two.json" cannot be read)");
    // Trailing spaces leave the JSON valid, so size is the one thing wrong with this file.
    ExpectRefusal(LevelWith(sound) + std::string(engine::kLargestFile, ' '), kList,
                  R"("one.json" cannot be read (it is larger than 1024 KiB))");
    ExpectRefusal(LevelWith(sound), R"({"levels": ["one.json"], "only": 2})",
                  "list.json: only: 2 is not between 1 and 1");
}

TEST_F(LevelsTest, TheGamesLevelsUseEveryKindOfEntry) {
    const Levels levels;
    std::set<content::EntryKind> used;
    for (const content::LevelPlan& plan : levels.Plans()) {
        for (const content::Entry& entry : plan.entries) used.insert(entry.kind);
    }
    // This takes the kinds to be numbered from 0 without gaps, with Revive last. A kind added
    // after Revive would not be counted here.
    EXPECT_EQ(used.size(), static_cast<std::size_t>(content::EntryKind::Revive) + 1);
}

}  // namespace
