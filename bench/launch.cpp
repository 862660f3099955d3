/*
 * Starts a program with its output in a pipe and waits until the line that tells of the first
 * frame comes through. From then on a thread empties the pipe until the program is ended.
 * TimeLaunch puts a stopwatch around that start.
 */
#include "bench/launch.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <vector>

#include "app/window_loop.h"
#include "bench/gauges.h"
#include "engine/base/error.h"
#include "engine/storage/temporary_folder.h"

namespace bench {
namespace {

/// False when the output ends first.
bool AwaitFirstFrame(int input, std::string& log) {
    char text[256];
    // Searches the whole log each time, since the line may arrive split over two reads.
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
    // Closed on starting a program, so that only the child's copies keep the pipe open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw engine::FatalError("Cannot make a pipe.");
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), flags);
    std::vector<std::string> variables;
    if (cache == ShaderCache::Off) variables.emplace_back("MESA_SHADER_CACHE_DISABLE=true");
    try {
        child_.emplace(
            children::Child::Settings{.arguments = arguments, .variables = variables, .output = ends[1]});
    } catch (const engine::FatalError&) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    // While this copy of the writing end stayed open, a child that died early would never bring
    // the output to its end, and the wait would hang.
    close(ends[1]);
    output_ = ends[0];
    std::string log;
    if (!AwaitFirstFrame(output_, log)) {
        // The destructor does not run for a constructor that throws, so the child is ended here.
        End();
        throw engine::FatalError(program + " showed no frame: " + log);
    }
    // Started only now, so that two readers never compete for the output.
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
    // The order matters: the drain stops once the child's end of the pipe has closed, and it reads
    // output_ until then, so the close comes last.
    child_->Signal(SIGTERM);
    child_->Wait();
    if (drain_.joinable()) drain_.join();
    close(output_);
}

double TimeLaunch(ShaderCache cache) {
    const engine::TemporaryFolder folder;
    const Stopwatch stopwatch;
    const Launched game(TALLYRUN_PROGRAM, {"--verbose", "--data-dir", folder.Path()}, cache);
    // Read before game is destroyed, so ending the program is not in the time. The folder outlives
    // the game that uses it.
    return stopwatch.Milliseconds();
}

}  // namespace bench
