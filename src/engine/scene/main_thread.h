#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/ambient.h"

namespace engine {

/// Hands work from other threads to the main thread, which runs it in order at the top of the next frame,
/// also while the game is covered or minimised.
class MainThread : public Ambient<MainThread> {
public:
    /// Any thread may call this.
    void Post(std::function<void()> work);
    void RunPosted();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
