#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Plays one of its authored clips in a loop: the first, until a trigger chooses another.
class Animator : public Component {
public:
    struct Clip {
        std::string trigger;
        float seconds = 1;
        /// Poses the object for a point of the loop, from 0 to 1.
        std::function<void(SceneObject&, float)> pose;
    };

    std::vector<Clip> clips;
    float speed = 1;

    void SetTrigger(std::string_view trigger);

protected:
    void OnUpdate() override;

private:
    std::size_t current_ = 0;
    float time_ = 0;
};

}  // namespace engine
