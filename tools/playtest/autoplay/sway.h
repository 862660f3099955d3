#pragma once

#include <vector>

namespace playtest {

/// Foresees something that slides to and fro, as a player does: by having watched it.
class Sway {
public:
    void Watch(double time, float x);
    /// Until one whole pass has been seen, it is taken to stay where it is.
    float At(double time) const;

private:
    struct Sample {
        double time;
        float x;
    };

    /// The pass under way, and the last whole one.
    std::vector<Sample> current_;
    std::vector<Sample> lastPass_;
    bool hasTurned_ = false;
};

}  // namespace playtest
