#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// An authored tween of its own object, which code plays without knowing what it does.
class TweenAnimation : public Component {
public:
    std::function<Tween(SceneObject&)> makeTween;
    bool playOnStart = false;

    /// Begins, or goes on after a pause. Once it has finished, only `Restart` plays it again.
    void Play();
    /// Plays from the beginning, from the pose the object had when it first played.
    void Restart();
    void Pause();
    /// Stops it where it stands.
    void Kill();

protected:
    void OnStart() override;

private:
    Tween tween_;
    bool hasPlayed_ = false;
    Vec3 firstPosition_{0};
    Quat firstRotation_;
    Vec3 firstScale_{1};
};

}  // namespace engine
