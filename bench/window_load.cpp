#include "bench/window_load.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/program.h"
#include "app/window_loop.h"
#include "bench/launch.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/window.h"

namespace bench {
namespace {

/// Long enough for the driver's threads to have settled.
constexpr std::chrono::seconds kSettling{3};
constexpr std::chrono::seconds kMeasured{5};

/// User and system time of every thread of the process.
double ProcessorSecondsOf(pid_t process) {
    std::ifstream file(engine::Format("/proc/{}/stat", process));
    const std::string line{std::istreambuf_iterator<char>(file), {}};
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) throw engine::FatalError("The window's process has ended.");
    std::istringstream fields(line.substr(nameEnd + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    // Counted from the state, the third field, onwards: utime and stime are the 14th and 15th.
    constexpr std::size_t kUserTime = 14 - 3;
    if (values.size() <= kUserTime + 1) throw engine::FatalError("/proc gave no processor time.");
    // A zombie's times stand still, and would read as a window at rest.
    if (values[0] == "Z") throw engine::FatalError("The window's process has ended.");
    return (std::stod(values[kUserTime]) + std::stod(values[kUserTime + 1])) / sysconf(_SC_CLK_TCK);
}

}  // namespace

double LoadOf(pid_t process) {
    const double before = ProcessorSecondsOf(process);
    std::this_thread::sleep_for(kMeasured);
    return (ProcessorSecondsOf(process) - before) / kMeasured.count();
}

double ClearedWindowLoad() {
    const Launched window("/proc/self/exe", {kClearedWindowFlag});
    std::this_thread::sleep_for(kSettling);
    return LoadOf(window.Id());
}

int RunClearedWindow() {
    engine::SetVerbose(true);  // For the line that tells of the first frame.
    engine::Window window("Tallyrun", app::GameFlags{}.size);
    engine::Engine engine({});
    app::RunWindowLoop(window);
    return 0;
}

}  // namespace bench
