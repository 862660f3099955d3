#include "playtest/autoplay/sway.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace playtest {

void Sway::Watch(double time, float x) {
    if (!current_.empty() && x == current_.back().x) return;
    if (current_.size() >= 2 && (x - current_.back().x) * (current_.back().x - current_.front().x) < 0) {
        // Watching began somewhere along the first pass, so that one is not whole.
        if (std::exchange(hasTurned_, true)) lastPass_ = current_;
        current_ = {current_.back()};
    }
    current_.push_back({time, x});
}

float Sway::At(double time) const {
    if (lastPass_.empty()) return current_.back().x;
    // From the last turn on it retraces that pass, then repeats it, and so on.
    const double turn = lastPass_.back().time;
    const double then = turn - std::abs(std::remainder(time - turn, 2 * (turn - lastPass_.front().time)));
    return std::ranges::lower_bound(lastPass_.begin(), lastPass_.end() - 1, then, {}, &Sample::time)->x;
}

}  // namespace playtest
