#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The machine code of the libraries that the graphics driver loads. A software driver brings a compiler for
/// its shaders, a library of a hundred megabytes whose start-up code is spread all through it: loading it
/// maps tens of megabytes of code that never runs again, and building the shaders maps as much again, none
/// of which the frames run. Those pages are read from the library's file, which the system keeps cached, so
/// letting them go costs no more than a page fault for each one that runs again. Debuggers' breakpoints in
/// those libraries go with them.
class DriverCode {
public:
    /// Notes the libraries loaded so far, which are not the driver's.
    DriverCode();

    /// Lets go of the pages of code of every library loaded since, that the process holds now.
    void Release() const;

private:
    /// Where each library begins, in order.
    std::vector<std::uintptr_t> before_;
};

}  // namespace engine
