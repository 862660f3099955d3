/*
 * Collects work under a lock and runs it outside, so work that posts more neither deadlocks nor
 * lengthens its batch.
 */
#include "engine/scene/main_thread.h"

namespace engine {

void MainThread::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    posted_.push_back(std::move(work));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex_);
        due.swap(posted_);
    }
    for (const auto& work : due) work();
}

}  // namespace engine
