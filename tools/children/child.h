#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace children {

/// How a program ended: its exit status, or the signal that ended it.
struct Ending {
    int status = -1;
    int signal = 0;
};

/// A program of ours, started with everything it needs prepared beforehand, so that nothing of this process
/// runs in the child before the program replaces it. Its input is empty. Unless it has ended, the object
/// kills it and waits for it as it goes.
class Child {
public:
    struct Settings {
        std::vector<std::string> arguments;
        /// "NAME=VALUE", each in place of a variable of ours of that name.
        std::vector<std::string> variables;
        /// A descriptor of ours that receives both its output and its errors; else they go to the files.
        int output = -1;
        std::string outputPath = "/dev/null";
        std::string errorsPath = "/dev/null";
    };

    /// Throws `FatalError` when the program cannot be started.
    explicit Child(const Settings& settings);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    pid_t Id() const { return id_; }
    /// Sends the signal while the program has not been waited for: after that, its id may be another's.
    void Signal(int signal) const;
    /// Waits for the program's end, and answers how it ended.
    Ending Wait();

private:
    pid_t id_ = -1;
    std::optional<Ending> ending_;
};

}  // namespace children
