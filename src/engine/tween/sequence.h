#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// The motion of a sequence: other tweens, each placed at a time of its own.
class SequenceMotion : public Motion {
public:
    ~SequenceMotion() override;

    void Add(std::shared_ptr<TweenState> step, bool besideLast);
    float Seconds() const { return seconds_; }
    /// Kills the steps, so that none runs on after a callback of an earlier one has killed the sequence.
    void KillSteps();

    float Begin(bool /*relative*/) override { return 0; }
    void Apply(float progress) override;

private:
    struct Step {
        std::shared_ptr<TweenState> tween;
        float startTime;
    };

    std::vector<Step> steps_;
    float seconds_ = 0;
};

}  // namespace engine
