#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <thread>

#include "children/child.h"

namespace bench {

enum class ShaderCache { Kept, Off };

/// One of the game's programs, started with its output to us, once it has shown its first frame in a window.
/// It is ended with the object. Throws `FatalError` when it shows none.
class Launched {
public:
    Launched(const std::string& program, std::initializer_list<std::string> flags,
             ShaderCache cache = ShaderCache::Kept);
    Launched(const Launched&) = delete;
    ~Launched();

    pid_t Id() const { return child_->Id(); }

private:
    void End();

    std::optional<children::Child> child_;
    int output_ = -1;
    /// Reads what the program goes on writing, which would hold it up once the pipe is full.
    std::thread drain_;
};

/// The flag that has the benchmark run the window of `RunClearedWindow`.
inline constexpr const char* kClearedWindowFlag = "--cleared-window";

/// Starts the game's own program in a window, and answers the milliseconds until it has shown a frame. With
/// the driver's cache off, that is the first launch on a machine.
double TimeLaunch(ShaderCache cache);

}  // namespace bench
