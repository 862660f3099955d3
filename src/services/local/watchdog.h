#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/base/ref.h"
#include "services/native_bridge.h"

namespace services {

/// Stands in for the platform's "ANRSupervisor": a thread that logs an error when one `Engine::Busy` stretch
/// holds the main thread too long. Nothing else counts, so a minimised window or an idle playtest is not
/// stuck.
class Watchdog : public NativeBridge, public engine::Tracked {
public:
    explicit Watchdog(std::chrono::milliseconds patience = std::chrono::seconds{5}) : patience_(patience) {}

    void CallStatic(std::string_view className, std::string_view method) override;

private:
    void Create();
    void Start();
    void Watch(const std::stop_token& stop) const;
    void OnBusy(bool busy) { stretch_ = busy ? ++stretchesBegun_ : kIdle; }

    static constexpr long kIdle = 0;

    const std::chrono::milliseconds patience_;
    long stretchesBegun_ = 0;
    /// The number of the one under way.
    std::atomic<long> stretch_ = kIdle;
    /// Last, so that it is joined before what it reads is gone.
    std::jthread thread_;
};

}  // namespace services
