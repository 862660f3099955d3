/*
 * Watches the main thread from a second one. The main thread publishes the number of its current
 * busy stretch in an atomic, and the watcher logs an error when it keeps finding the same number.
 * Both "create", which connects the busy signal, and "start", which begins the thread, are needed
 * before anything can be reported.
 */
#include "services/local/watchdog.h"

#include <condition_variable>
#include <mutex>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace services {
namespace {

/// It counts looks rather than reading the clock, so that a suspended process does not seem stuck.
constexpr int kLooksInPatience = 10;
// With the default patience of 5 s the test blocks its caller for 7.5 s, while detection takes at
// most about 5.5 s.
constexpr float kTestOverrun = 1.5f;

}  // namespace

void Watchdog::CallStatic(std::string_view className, std::string_view method) {
    if (className == "ANRSupervisor") {
        if (method == "create") return Create();
        if (method == "start") return Start();
        if (method == "generateANROnMainThreadTEST")
            return std::this_thread::sleep_for(patience_ * kTestOverrun);
    }
    engine::LogWarning("The platform has no method {}.{}.", className, method);
}

void Watchdog::Create() {
    engine::Engine::Get().onBusy.Connect(this, &Watchdog::OnBusy);
}

void Watchdog::Start() {
    // Assigning over a running `jthread` would stop and join it, so a second start is ignored.
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

void Watchdog::Watch(const std::stop_token& stop) const {
    // Guards no shared data; the condition variable merely needs a lock. Waiting with the stop
    // token lets destruction end the sleep at once.
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleeper;
    long seen = kIdle;
    int looks = 0;
    while (
        !sleeper.wait_for(lock, stop, patience_ / kLooksInPatience, [&] { return stop.stop_requested(); })) {
        const long stretch = stretch_;
        // Comparing numbers rather than a busy flag keeps two short stretches from passing for one
        // long one.
        const bool isStillBusy = std::exchange(seen, stretch) == stretch && stretch != kIdle;
        looks = isStillBusy ? looks + 1 : 0;
        // Equality, not "at least", gives one error per stretch however long it lasts.
        if (looks == kLooksInPatience) {
            engine::LogError("The main thread has not responded for {} s.", patience_.count() / 1000.0);
        }
    }
}

}  // namespace services
