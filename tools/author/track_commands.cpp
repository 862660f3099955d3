/*
 * Builds track numbers with the game's own authoring tools and prints them. The three subcommands
 * make a single number, a pattern over an area, or random powers of two. They share one `Request`,
 * which the parser fills and the chosen subcommand's callback then reads. That callback makes a
 * workbench from the seed, adds an object for the area, runs the tool on it and prints what is
 * there. Most limits are set on the options, so a tool runs only after they hold.
 */
#include "author/track_commands.h"

#include <CLI/CLI.hpp>

#include "app/program.h"
#include "author/workbench.h"
#include "content/levels/entry_reader.h"
#include "content/levels/track_numbers.h"
#include "engine/base/format.h"
#include "gameplay/authoring/instaniate_numbers.h"
#include "gameplay/authoring/random_number_spawner.h"
#include "gameplay/authoring/square_of_2_spawner.h"

namespace author {
namespace {

using engine::SceneObject;

// The cap for --count. A grid is bounded by its sides instead: 30 by 30 makes 900, which stays
// below this.
constexpr int kMostNumbers = 1000;
constexpr int kLargestGrid = 30;
/// The spawner's templates end at 9; from 16 on it would only warn.
constexpr int kHighestPower = 15;

// Serves both as the list of names that --pattern accepts and as the lookup in
// `SpawnPatternOfNumbers`, so a name that passed the check is always found.
const std::map<std::string, SpawnPattern> kPatterns{{"linear", SpawnPattern::Linear},
                                                    {"grid", SpawnPattern::Grid},
                                                    {"circular", SpawnPattern::Circular},
                                                    {"radial", SpawnPattern::Radial},
                                                    {"random", SpawnPattern::Random}};

/// What the flags of the three subcommands say.
struct Request {
    // The values given here are also the options' defaults, shown in the help. The default pattern
    // must be a key of `kPatterns`, or the lookup would throw.
    Workbench::Area area;
    std::uint64_t seed = 1;
    int value = 1;
    bool isGreen = false;
    bool isBonus = false;
    std::string pattern = "linear";
    int count = 10;
    int rows = 3;
    int columns = 3;
    /// Not the spawner's own 1024, which ends in its warning.
    std::int64_t max = 8;
};

// Given to both spawners as their prefab: a function that turns an object into a plain number of
// value 1.
void PlainNumber(SceneObject& object) {
    content::MakeTrackNumber(object, content::EntryKind::Number, 1);
}

void CreateNumber(SceneObject& object, const Request& request) {
    InstaniateNumbers& tool = content::AddNumberTool(object);
    tool.numberToCreate = request.value;
    tool.isAdNumber = request.isGreen;
    tool.isBonusNumber = request.isBonus;
    tool.CreateNumber();
}

/// Refuses an area that reaches beyond where a level file may place anything.
void MarkArea(SceneObject& object, const Workbench::Area& area) {
    // The area is centred on z, so z = 0 with length 100 runs from -50 to 50.
    const float back = area.z - area.length / 2;
    const float front = area.z + area.length / 2;
    // The options limit z and length one by one, but only the two together tell where the area
    // ends. Touching a limit exactly is allowed.
    if (back < content::kFurthestBack || front > content::kLongestLevel) {
        throw CLI::ValidationError(
            engine::Format("the area runs from z = {} to {}, beyond a level's {} to {}", back, front,
                           content::kFurthestBack, content::kLongestLevel));
    }
    area.Mark(object);
}

void SpawnPatternOfNumbers(SceneObject& object, const Request& request) {
    // Comes first, so that an area out of bounds is refused before a spawner is added.
    MarkArea(object, request.area);
    auto& spawner = object.Add<RandomNumberSpawner>();
    spawner.numberPrefab = PlainNumber;
    // Every setting is passed on whatever the pattern; rows and columns matter to a grid, the
    // count to the others.
    spawner.spawnPattern = kPatterns.at(request.pattern);
    spawner.numberOfNumbers = request.count;
    spawner.rows = request.rows;
    spawner.columns = request.columns;
    spawner.SpawnNumbers();
}

void SpawnPowers(SceneObject& object, const Request& request) {
    MarkArea(object, request.area);
    auto& spawner = object.Add<SquareOf2Spawner>();
    // Fills all nine template places with the same plain number.
    spawner.numberValuePrefabs.assign(9, PlainNumber);
    // With the default of 8 the values tried are 2, 4 and 8. Even the highest setting, 15, lets in
    // no more, since the next power is 16.
    spawner.maxNumber = request.max;
    spawner.SpawnInitialNumbers();
}

// The options keep references into the request, so it must outlive the parsing; the shared pointer
// in each callback sees to that.
void AddAreaFlags(CLI::App& command, Request& request) {
    app::Within(command.add_option("--width", request.area.width, "The area's size across the track"), 0, 4);
    app::Within(command.add_option("--length", request.area.length, "The area's size along it"), 0, 100);
    app::AddSeedOption(command, request.seed, "Another seed gives other random places");
}

}  // namespace

void AddTrackCommands(CLI::App& commandLine, std::ostream& out) {
    const auto request = std::make_shared<Request>();
    // Adds what all three subcommands have in common: the position flags and the callback. It
    // captures by reference and is used only within this call, whereas the callback runs later and
    // so holds its own copy of `request`.
    const auto add = [&](const char* name, const char* summary, void (*tool)(SceneObject&, const Request&)) {
        CLI::App* command = commandLine.add_subcommand(name, summary);
        // Must come before the first add_option, because CLI11 copies these defaults into an
        // option when it is created.
        command->option_defaults()->always_capture_default();
        app::Within(command->add_option("--x", request->area.x, "The middle, across the track"), -2, 2);
        app::Within(command->add_option("--z", request->area.z, "The middle, along it"), 0,
                    content::kLongestLevel);
        command->callback([request, tool, &out] {
            // Made inside the callback, when the seed has been parsed, and before the tool places
            // anything.
            const Workbench bench(request->seed);
            tool(bench.AddObject(request->area), *request);
            bench.PrintNumbers(out);
        });
        return command;
    };

    CLI::App* number =
        add("number", "Build one track number. Its colour follows the runner, unless it is green or gold",
            CreateNumber);
    app::Within(number->add_option("value", request->value, "Its value")->required(), 1,
                content::kHighestValue);
    CLI::Option* green = number->add_flag("--green", request->isGreen, "Paid after a video");
    // Green and gold shut each other out, so giving both flags is an error.
    number->add_flag("--bonus", request->isBonus, "Gold, and always safe to take")->excludes(green);

    CLI::App* spawn = add("spawn", "Fill an area with the numbers 1, 2, 3 and so on", SpawnPatternOfNumbers);
    AddAreaFlags(*spawn, *request);
    // Any name outside the map is refused while parsing, before a tool runs.
    spawn->add_option("--pattern", request->pattern, "The layout")->check(CLI::IsMember(kPatterns));
    app::Within(spawn->add_option("--count", request->count,
                                  "How many, in all but a grid; random rounds up to a square, 20 to 25"),
                1, kMostNumbers);
    app::Within(spawn->add_option("--rows", request->rows, "Of a grid"), 1, kLargestGrid);
    app::Within(spawn->add_option("--columns", request->columns, "Of a grid"), 1, kLargestGrid);

    CLI::App* powers = add("powers", "Drop 2, 4 and 8 at random points of an area", SpawnPowers);
    AddAreaFlags(*powers, *request);
    // The range is 2 to 15: below 2 there would be no power to drop, and from 16 on the spawner
    // would warn.
    app::Within(
        powers->add_option("--max", request->max, "The highest value tried; 2, 4 and 8 are all there are"), 2,
        kHighestPower);
}

}  // namespace author
