#include "services/local/timeline.h"

#include <thread>

namespace services {

void Timeline::After(float seconds, std::function<void()> work) {
    due_.emplace(now_ + seconds, std::move(work));
}

void Timeline::Advance(float realSeconds) {
    now_ += realSeconds;
    // Strictly earlier, so that work which is added meanwhile waits for the next call.
    while (!due_.empty() && due_.begin()->first < now_) due_.extract(due_.begin()).mapped()();
}

void OnServiceThread(const std::function<void()>& work) {
    std::thread(work).join();
}

}  // namespace services
