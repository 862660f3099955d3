#include "bench/launch.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/window_loop.h"
#include "bench/gauges.h"
#include "engine/base/error.h"
#include "engine/storage/temporary_folder.h"

namespace bench {
namespace {

[[noreturn]] void BecomeTheGame(int output, const std::string& dataFolder, ShaderCache cache) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    if (cache == ShaderCache::Off) setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    execl(TALLYRUN_PROGRAM, "tallyrun", "--verbose", "--data-dir", dataFolder.c_str(), nullptr);
    _exit(1);
}

/// False when the output ends first.
bool AwaitFirstFrame(int input, std::string& log) {
    char text[256];
    while (log.find(app::kFirstFrameLine) == std::string::npos) {
        const ssize_t count = read(input, text, sizeof text);
        if (count <= 0) return false;
        log.append(text, count);
    }
    return true;
}

}  // namespace

double TimeLaunch(ShaderCache cache) {
    const engine::TemporaryFolder folder;
    int ends[2];
    if (pipe(ends) != 0) throw engine::FatalError("Cannot make a pipe.");

    const Stopwatch stopwatch;
    const pid_t game = fork();
    if (game < 0) throw engine::FatalError("Cannot start the game.");
    if (game == 0) BecomeTheGame(ends[1], folder.Path(), cache);
    close(ends[1]);
    std::string log;
    const bool hasShown = AwaitFirstFrame(ends[0], log);
    const double milliseconds = stopwatch.Milliseconds();

    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    close(ends[0]);
    if (!hasShown) throw engine::FatalError("The game showed no frame: " + log);
    return milliseconds;
}

}  // namespace bench
