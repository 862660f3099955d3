#pragma once

#include <memory>
#include <string>

#include "engine/base/ambient.h"
#include "engine/scene/component.h"

namespace engine {

/// Names the sound `assets/sounds/<name>.wav` or `.ogg`. An empty clip is silence.
class AudioClip {
public:
    AudioClip() = default;
    /// Throws `FatalError` when there is no such sound.
    explicit AudioClip(std::string name);

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

/// The mixer, with its master mute. It is silent until `OpenDevice`, and no audio device is not an error.
class Audio : public Ambient<Audio> {
public:
    Audio();
    ~Audio();

    void OpenDevice();
    void SetMuted(bool muted);
    bool IsMuted() const;
    /// Holds every sound while the game is covered or minimised.
    void SetSuspended(bool suspended);

private:
    friend class AudioSource;

    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

/// Plays sounds for its object.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool playOnStart = false;

    explicit AudioSource(AudioClip sourceClip = {}) : clip(std::move(sourceClip)) {}

    /// Plays `clip` from its beginning.
    void Play();
    /// Plays another clip once, over whatever is playing.
    void PlayOneShot(const AudioClip& oneShot);
    void Stop();
};

}  // namespace engine
