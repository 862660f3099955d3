/*
 * Starts a program with posix_spawn, signals it and collects its ending. Arguments, environment
 * and stream redirections are all built before the spawn, and a failed spawn throws. Once Wait has
 * stored the ending, Signal and the destructor leave the id alone, because the system may give it
 * to another process.
 */
#include "children/child.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/base/error.h"
#include "engine/base/format.h"

extern char** environ;

namespace children {
namespace {

/// Ours, with the given variables in place of those of the same name.
std::vector<std::string> Environment(const std::vector<std::string>& variables) {
    std::vector<std::string> environment = variables;
    for (char** entry = environ; *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        // The name keeps its "=", so a given "HOMEPAGE=x" does not displace our "HOME=/root". An
        // entry without "=" is compared whole.
        const std::string name(*entry, equals ? equals + 1 - *entry : std::strlen(*entry));
        if (std::ranges::none_of(variables,
                                 [&](const std::string& given) { return given.starts_with(name); }))
            environment.emplace_back(*entry);
    }
    return environment;
}

/// Pointers into the texts, which must outlive them, ended by a null one.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> list;
    // Each pointer leads into a string's own buffer, so changing the strings or growing their
    // vector afterwards would leave it dangling.
    for (std::string& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

/// Where the child's standard streams lead.
class Streams {
public:
    explicit Streams(const Child::Settings& settings) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        if (settings.output >= 0) {
            // Both streams share one open file and its offset, so output and errors follow one
            // another in the order written. The descriptor must stay open until the spawn is done.
            posix_spawn_file_actions_adddup2(&actions_, settings.output, STDOUT_FILENO);
            posix_spawn_file_actions_adddup2(&actions_, settings.output, STDERR_FILENO);
            return;
        }
        constexpr int kWrite = O_WRONLY | O_CREAT | O_TRUNC;
        posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, settings.outputPath.c_str(), kWrite, 0644);
        posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, settings.errorsPath.c_str(), kWrite, 0644);
    }
    Streams(const Streams&) = delete;
    ~Streams() { posix_spawn_file_actions_destroy(&actions_); }

    const posix_spawn_file_actions_t* Actions() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

Child::Child(const Settings& settings) {
    std::vector<std::string> arguments = settings.arguments;
    std::vector<std::string> environment = Environment(settings.variables);
    const Streams streams(settings);
    // The first argument is the program's path, taken without a search of PATH; an empty list
    // throws from at(). The temporary pointer lists last until this whole statement ends, which is
    // after the spawn. Failure comes back as the result, not in errno.
    const int failure = posix_spawn(&id_, arguments.at(0).c_str(), streams.Actions(), nullptr,
                                    Pointers(arguments).data(), Pointers(environment).data());
    if (failure != 0) {
        id_ = -1;
        throw engine::FatalError(
            engine::Format("Cannot start {} ({}).", arguments[0], std::strerror(failure)));
    }
}

Child::~Child() {
    if (ending_) return;
    // Even a killed child stays in the process table until it is waited for.
    Signal(SIGKILL);
    Wait();
}

void Child::Signal(int signal) const {
    // An id of -1 would make kill signal every process it may reach.
    if (id_ > 0 && !ending_) kill(id_, signal);
}

Ending Child::Wait() {
    if (ending_) return *ending_;
    int status = 0;
    // A signal handled by this process can interrupt the wait, which then starts again.
    while (waitpid(id_, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with status 3 gives {3, 0}; an end by SIGKILL gives {-1, 9}.
    ending_ =
        Ending{WIFEXITED(status) ? WEXITSTATUS(status) : -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
    return *ending_;
}

}  // namespace children
