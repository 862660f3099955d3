#include "bench/launch.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "app/window_loop.h"
#include "bench/gauges.h"
#include "engine/base/error.h"
#include "engine/storage/temporary_folder.h"

namespace bench {
namespace {

[[noreturn]] void Become(int output, const std::string& program, std::initializer_list<std::string> flags,
                         ShaderCache cache) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    if (cache == ShaderCache::Off) setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    std::vector<std::string> words{program};
    words.insert(words.end(), flags);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execv(program.c_str(), arguments.data());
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

Launched::Launched(const std::string& program, std::initializer_list<std::string> flags, ShaderCache cache) {
    int ends[2];
    if (pipe(ends) != 0) throw engine::FatalError("Cannot make a pipe.");
    id_ = fork();
    if (id_ < 0) throw engine::FatalError("Cannot start " + program + ".");
    if (id_ == 0) Become(ends[1], program, flags, cache);
    close(ends[1]);
    output_ = ends[0];
    std::string log;
    if (!AwaitFirstFrame(output_, log)) {
        End();
        throw engine::FatalError(program + " showed no frame: " + log);
    }
    drain_ = std::thread([input = output_] {
        char text[256];
        while (read(input, text, sizeof text) > 0) {
        }
    });
}

Launched::~Launched() {
    End();
}

void Launched::End() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
    if (drain_.joinable()) drain_.join();
    close(output_);
}

double TimeLaunch(ShaderCache cache) {
    const engine::TemporaryFolder folder;
    const Stopwatch stopwatch;
    const Launched game(TALLYRUN_PROGRAM, {"--verbose", "--data-dir", folder.Path()}, cache);
    return stopwatch.Milliseconds();
}

}  // namespace bench
