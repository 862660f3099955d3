#pragma once

#include <sys/resource.h>

#include <csignal>

namespace support {

/// While one exists, no file of this process can grow.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit none{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit usual_;
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace support
