#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"

namespace content {

/// An audio source with that clip of `assets/sounds`; without a name, one that is only for one-shots.
inline engine::AudioSource& AddSound(engine::SceneObject& object, std::string clipName = {}) {
    return object.Add<engine::AudioSource>(clipName.empty() ? engine::AudioClip()
                                                            : engine::AudioClip(std::move(clipName)));
}

}  // namespace content
