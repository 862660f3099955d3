#include "bench/still_screens.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include "app/program.h"
#include "bench/window_load.h"
#include "children/child.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace bench {
namespace {

using std::chrono::seconds;

/// Once shown, the start screen fades in over a quarter of a second, and its buttons have wobbled by 0.7 s.
constexpr seconds kStartSettling{2};
/// A won level counts its coins for two seconds, then shows the multiplier, and four seconds later the button
/// that keeps the plain reward. After that only the needle, the rays and the hand guide move.
constexpr seconds kWonSettling{7};
/// The boot takes about 8 s and the run about 25 s; a busy machine may take several times as long.
constexpr seconds kPatience{120};
constexpr std::chrono::milliseconds kPolling{50};

/// The game's own record of what a player did, which the stand-in analytics writes at once.
class Records {
public:
    explicit Records(std::string path) : path_(std::move(path)) {}

    /// Waits until the game has recorded the event.
    void Await(std::string_view event) const {
        const std::string quoted = engine::Format("\"{}\"", event);
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (Text().find(quoted) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                throw engine::FatalError(engine::Format("The game never recorded {}.", event));
            std::this_thread::sleep_for(kPolling);
        }
    }

private:
    std::string Text() const { return engine::ReadFile(path_).bytes.value_or(""); }

    std::string path_;
};

std::string OnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const std::string_view folder = folders.substr(0, folders.find(':'));
        const std::string candidate = engine::Format("{}/{}", folder, program);
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        folders.remove_prefix(std::min(folders.size(), folder.size() + 1));
    }
    throw engine::FatalError(engine::Format("{} is not installed: scripts/setup.sh installs it.", program));
}

/// Presses the window below the runner, where no button is, nudges and lets go: a swipe that starts the run.
/// Runners that never steer win the first level.
void StartRun(engine::Vec2 size) {
    std::istringstream steps(
        engine::Format("search --sync --name ^Tallyrun$ mousemove --window %1 {} {} "
                       "mousedown 1 sleep 0.3 mousemove_relative 2 0 sleep 0.3 mouseup 1",
                       int(size.x / 2), int(size.y * 0.55f)));
    std::vector<std::string> arguments{OnPath("xdotool")};
    arguments.insert(arguments.end(), std::istream_iterator<std::string>(steps), {});
    children::Child xdotool({.arguments = arguments});
    if (xdotool.Wait().status != 0) throw engine::FatalError("xdotool could not swipe the game's window.");
}

}  // namespace

StillScreens TimeStillScreens(const std::string& game) {
    const engine::TemporaryFolder folder;
    // No full-screen ad may come up over a screen measured.
    engine::ReplaceFile(engine::PathIn(folder.Path(), "services.json"),
                        R"({"noFill": ["appOpen", "interstitial"]})");
    const Records records(engine::PathIn(folder.Path(), "analytics.jsonl"));
    const engine::Vec2 size = app::GameFlags{}.size;
    // A new player's folder, on level 1: from the seventh level on, the start screen opens under a popup that
    // asks for a rating.
    children::Child window({.arguments = {game, "--data-dir", folder.Path(), "--size",
                                          engine::Format("{}x{}", int(size.x), int(size.y))}});
    StillScreens loads;
    records.Await("Session_Start_To_Main_Menu");
    std::this_thread::sleep_for(kStartSettling);
    loads.start = LoadOf(window.Id());

    StartRun(size);
    records.Await("Level_1_Completed");
    std::this_thread::sleep_for(kWonSettling);
    loads.levelWon = LoadOf(window.Id());
    return loads;
}

}  // namespace bench
