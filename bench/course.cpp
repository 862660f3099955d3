/*
 * Picks a level from the game's assets and starts the game on it under a test driver. Load turns
 * the listed files into courses and returns one of them; Repeated derives a longer course from it,
 * leaving the original as it was. Open then writes the course, a level list and a saved game into
 * the driver's data folder, and runs the game until the start screen can be tapped. Reading fails
 * with FatalError on a file that is not JSON, but the fields inside are taken to be there.
 */
#include "bench/course.h"

#include <algorithm>

#include "engine/base/assets.h"
#include "engine/base/error.h"
#include "engine/base/format.h"

namespace bench {
namespace {

using engine::Json;

constexpr double kBootSeconds = 30;
/// Long enough for the start screen to have faded in.
constexpr double kSettlingSeconds = 2;

Json ReadLevelFile(const std::string& name) {
    const std::optional<Json> file = Json::Parse(engine::ReadAsset("levels/" + name));
    if (!file) throw engine::FatalError(name + " is not JSON.");
    return *file;
}

const Json::Array& TrackOf(const Course& course) {
    return *course.level.Find("track")->AsArray();
}

// An entry with a count of 5 adds 5, and one without a count adds 1.
int ThingsOn(const Course& course) {
    int things = 0;
    for (const Json& entry : TrackOf(course))
        things += entry.Find("count") ? *entry.Find("count")->AsInteger() : 1;
    return things;
}

// A bridge nested in an entry has a z of its own, so it is moved by the same distance. The entry
// is a copy, and the course it came from keeps its positions.
Json Shifted(Json entry, double distance) {
    entry.Set("z", *entry.Find("z")->AsNumber() + distance);
    if (const Json* bridge = entry.Find("bridge")) entry.Set("bridge", Shifted(*bridge, distance));
    return entry;
}

}  // namespace

Course Course::Load(int number) {
    const Json list = ReadLevelFile("levels.json");
    std::vector<Course> all;
    for (const Json& name : *list.Find("levels")->AsArray()) {
        all.push_back({static_cast<int>(all.size()) + 1, ReadLevelFile(*name.AsString())});
    }
    // Number 3 gives all[2]. Zero gives the level with the most things, and the earliest of them
    // on a tie.
    if (number > std::ssize(all)) throw engine::FatalError(engine::Format("There is no level {}.", number));
    return number > 0 ? all[number - 1] : std::ranges::max(all, {}, ThingsOn);
}

Course Course::Repeated(int times) const {
    // One lap runs from the first entry to the finish. With those at 10 and 110 a lap is 100 long,
    // so the third copy is shifted by 200, and ten laps finish at 1010.
    const double length = FinishZ() - *TrackOf(*this).front().Find("z")->AsNumber();
    Json::Array track;
    for (int lap = 0; lap < times; ++lap) {
        for (const Json& entry : TrackOf(*this)) track.push_back(Shifted(entry, lap * length));
    }
    Course longer = *this;
    longer.level.Set("track", std::move(track));
    longer.level.Set("finish", FinishZ() + (times - 1) * length);
    return longer;
}

void Course::Open(playtest::Driver& driver) const {
    // It keeps its place in the list, which decides its landscape.
    driver.WriteDataFile("level.json", level.Dump());
    // Course 3 gets a list that names the same file three times and a save with two levels played,
    // so the third place holds this course.
    driver.WriteDataFile("levels.json",
                         Json(Json::Object{{"levels", Json::Array(number, "level.json")}}).Dump());
    driver.WriteDataFile("save.json",
                         engine::Format(R"({{"PlayerDataKey": {{"levelsPlayed": {}}}}})", number - 1));
    driver.GameSettings().content.levelList = driver.GameSettings().dataFolder + "/levels.json";

    // This check also acts: it closes an ad or the rating popup that covers the start screen, and
    // is repeated until the upgrade button can be tapped.
    const auto isOpen = [&] {
        for (const char* inTheWay : {"ad.close", "rate.close"}) {
            if (driver.CanTap(inTheWay)) driver.Tap(inTheWay);
        }
        return driver.CanTap("upgrade.number");
    };
    if (!driver.WaitUntil(isOpen, kBootSeconds)) throw engine::FatalError("The start screen never showed.");
    driver.Wait(kSettlingSeconds);
}

}  // namespace bench
