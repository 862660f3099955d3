#pragma once

#include <bitset>
#include <vector>

#include "playtest/autoplay/survey.h"

namespace playtest {

/// The runner as it would be after following some route, and what that route has cost.
struct Prospect {
    static constexpr std::size_t kMostSights = 256;

    engine::Vec3 position{0};
    /// What a jump adds to the running speed; zero on the ground.
    engine::Vec3 flight{0};
    float speed = 0;
    /// The pull downwards in the air.
    float gravity = 0;
    double time = 0;
    double number = 0;

    /// Videos, near misses and needless steering count against a route, a pressed disc for it.
    double merit = 0;
    bool isLost = false;
    /// By their place among the sights of the plan.
    std::bitset<kMostSights> touched;

    /// Runs on by `length`, steering to `x`, and meets what lies on the way. `nearby` indexes `sights`.
    void Advance(float x, float length, const std::vector<const Sight*>& sights,
                 const std::vector<int>& nearby);

private:
    void Fly(float length);
    bool Meet(const Sight& sight, engine::Vec3 from);
    void Suffer(const Sight& sight);
    bool IsWelcome(const Sight& sight) const;
};

}  // namespace playtest
