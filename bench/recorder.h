#pragma once

#include <vector>

#include "bench/gauges.h"
#include "engine/platform/screenshot.h"
#include "gameplay/player/player_movement.h"
#include "playtest/driver.h"

namespace bench {

struct Frame {
    double milliseconds = 0;
    int drawCalls = 0;
    long allocations = 0;
    /// Where the runner is.
    float x = 0;
    float z = 0;
    bool hasShardsFlying = false;
    /// The runner is on its way, and has touched nothing but the ground for a while.
    bool isPlainRunning = false;
};

/// Measures each frame that the driver runs, and none of the driver's own work between them.
class Recorder : public engine::Tracked {
public:
    /// The runner must be on the track. With no `screen`, nothing is drawn.
    Recorder(playtest::Driver& driver, engine::Screenshots* screen);
    ~Recorder();

    std::vector<Frame> frames;

private:
    void Begin(float realSeconds);
    void End();
    void Classify(Frame& frame);

    playtest::Driver& driver_;
    engine::Screenshots* screen_;
    engine::Ref<PlayerMovement> runner_;
    std::vector<engine::Vec3> discs_;
    Stopwatch stopwatch_;
    long allocationsBefore_ = 0;
    std::int64_t number_ = 0;
    double lastTouch_ = 0;
};

}  // namespace bench
