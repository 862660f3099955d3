/*
 * Turns one line of a level file into entries. The kind's rule in `kKinds` says which groups of
 * fields the line may have, and a field outside them is refused before anything else is read. The
 * first entry is then built from the line, and a row is made by copying it step by step.
 */
#include "content/levels/entry_reader.h"

#include <algorithm>

#include "engine/base/format.h"

namespace content {
namespace {

using engine::AssetNode;

/// The groups of fields that a kind may have, beside "kind", "x" and "z".
enum Fields : unsigned {
    // Each group is a bit of its own, so a kind can combine them: width, length and rails make 2 +
    // 4 + 8 = 14.
    kValue = 1,
    kWidth = 2,
    kLength = 4,
    kRails = 8,
    kSlide = 16,
    kRow = 32,
    kBridge = 64
};

// The default width counts only for a kind that has `kWidth`.
struct KindRule {
    std::string_view name;
    EntryKind kind;
    unsigned fields = 0;
    float defaultWidth = 0;
};

constexpr KindRule kKinds[] = {
    {"ground", EntryKind::Ground, kWidth | kLength | kRails, 2},
    {"bridge", EntryKind::Bridge, kWidth | kLength, 0.8f},
    {"number", EntryKind::Number, kValue | kSlide | kRow},
    {"green", EntryKind::Green, kValue},
    {"bonus", EntryKind::Bonus, kValue | kSlide | kRow},
    {"plus", EntryKind::Plus, kValue | kWidth | kSlide, 0.8f},
    {"minus", EntryKind::Minus, kValue | kWidth | kSlide, 0.8f},
    {"minusBox", EntryKind::MinusBox, kValue | kWidth, 0.64f},
    {"cutterBox", EntryKind::CutterBox, kValue | kWidth, 0.64f},
    {"saw", EntryKind::Saw, kSlide | kRow},
    {"redSaw", EntryKind::RedSaw, kSlide | kRow},
    {"block", EntryKind::Block, kSlide | kRow},
    {"pad", EntryKind::Pad, kWidth, 0.56f},
    {"disc", EntryKind::Disc, kBridge},
    {"gate", EntryKind::Gate},
    {"magnet", EntryKind::Magnet},
    {"shield", EntryKind::Shield},
    {"gift", EntryKind::Gift},
    {"double", EntryKind::Double},
    {"speed", EntryKind::Speed},
    {"revive", EntryKind::Revive},
};

// Several fields may share a group, and are then allowed or refused together. So "y" goes with the
// row fields: a saw can be raised, a gate cannot.
constexpr std::pair<std::string_view, unsigned> kFieldGroups[] = {
    {"value", kValue}, {"width", kWidth},   {"length", kLength}, {"rails", kRails},
    {"toX", kSlide},   {"seconds", kSlide}, {"count", kRow},     {"dx", kRow},
    {"dz", kRow},      {"y", kRow},         {"bridge", kBridge},
};

const KindRule& RuleOf(const AssetNode& line) {
    const std::string& name = line["kind"].String();
    const auto* rule = std::ranges::find(kKinds, name, &KindRule::name);
    if (rule == std::end(kKinds)) line.Fail(engine::Format("unknown kind \"{}\"", name));
    return *rule;
}

// A "value" on a saw fails, since the saw's groups are 16 + 32 and share no bit with 1.
void RefuseForeignFields(const AssetNode& line, const KindRule& rule) {
    for (const std::string& key : line.Keys()) {
        if (key == "kind" || key == "x" || key == "z") continue;
        const auto allows = [&](const auto& field) {
            return field.first == key && (field.second & rule.fields);
        };
        if (std::ranges::none_of(kFieldGroups, allows)) {
            line.Fail(engine::Format("a \"{}\" has no field \"{}\"", rule.name, key));
        }
    }
}

// The range applies to a value in the file, not to the fallback.
float Optional(const AssetNode& line, std::string_view key, float fallback, float min, float max) {
    const auto field = line.Find(key);
    return field ? field->Float(min, max) : fallback;
}

float Aside(const AssetNode& line, std::string_view key) {
    return Optional(line, key, 0, -kFurthestAside, kFurthestAside);
}

float Width(const AssetNode& line, float fallback) {
    return Optional(line, "width", fallback, 0.3f, kFurthestAside);
}

Floor ReadFloor(const AssetNode& line, float defaultWidth) {
    Floor floor{Aside(line, "x"), line["z"].Float(kFurthestBack, kLongestLevel), Width(line, defaultWidth),
                line["length"].Float(0.5f, kLongestLevel)};
    if (const auto rails = line.Find("rails")) {
        const std::string& sides = rails->String();
        floor.leftRail = sides == "left" || sides == "both";
        floor.rightRail = sides == "right" || sides == "both";
        // An unknown word sets neither side and ends up here. Leaving "rails" out is the way to
        // have none.
        if (!floor.leftRail && !floor.rightRail) rails->Fail("must be \"left\", \"right\" or \"both\"");
    }
    return floor;
}

Entry ReadFirst(const AssetNode& line, const KindRule& rule) {
    Entry entry;
    entry.kind = rule.kind;
    entry.position = {Aside(line, "x"), Optional(line, "y", 0, 0, 3),
                      line["z"].Float(kFurthestBack, kLongestLevel)};
    if (rule.fields & kValue) entry.value = line["value"].Int(1, kHighestValue);
    if (rule.fields & kWidth) entry.width = Width(line, rule.defaultWidth);
    // A floor takes its place and width from the same fields as the entry, so the two agree.
    if (rule.fields & kLength) entry.floor = ReadFloor(line, rule.defaultWidth);
    if (rule.fields & kBridge) {
        // The check on the line sees its own keys and not those inside "bridge", so these need a
        // check of their own.
        line["bridge"].AllowOnly({"x", "z", "width", "length"});
        entry.floor = ReadFloor(line["bridge"], 1);
    }
    // Either field is enough to read both, so that half a slide is not silently dropped.
    if (line.Find("toX") || line.Find("seconds")) {
        entry.slide =
            Slide{line["toX"].Float(-kFurthestAside, kFurthestAside), line["seconds"].Float(0.2f, 20)};
    }
    return entry;
}

}  // namespace

std::vector<Entry> ReadEntries(const AssetNode& line) {
    const KindRule& rule = RuleOf(line);
    RefuseForeignFields(line, rule);
    std::vector<Entry> row{ReadFirst(line, rule)};
    // Any one of the three makes the line a row. A "count" by itself then fails for want of a
    // step.
    if (!line.Find("count") && !line.Find("dx") && !line.Find("dz")) return row;

    // A row may step to either side, but along the track only forward.
    const engine::Vec3 step{Aside(line, "dx"), 0, Optional(line, "dz", 0, 0, 20)};
    if (length(step) == 0) line.Fail("a row needs a \"dx\" or a \"dz\"");
    // The count includes the first entry. With x = -1, "dx" 1 and "count" 3, two copies are added
    // and the row stands at -1, 0 and 1.
    for (int left = line["count"].Int(1, 100) - 1; left > 0; --left) {
        // A copy and not a reference, since adding to the vector may move its elements.
        Entry next = row.back();
        next.position += step;
        // The far end shifts with the entry, so each copy slides the same distance. A slide from
        // -1 to 1 becomes 0 to 2 in the next copy.
        if (next.slide) next.slide->toX += step.x;
        row.push_back(next);
    }
    return row;
}

}  // namespace content
