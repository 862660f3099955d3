#pragma once

#include <memory>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/tween/tween.h"

namespace engine {

/// Advances every tween, in the order they were made.
class Tweener : public Ambient<Tweener> {
public:
    Tween Add(std::shared_ptr<TweenState> tween);
    void Kill(const Tracked& target);
    void Advance(float seconds);

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
