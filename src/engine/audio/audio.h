#pragma once

#include <memory>
#include <string>

#include "engine/base/ambient.h"
#include "engine/scene/component.h"

namespace engine {

class Mixer;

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
    bool IsMuted() const { return muted_; }
    /// Holds every sound while the game is covered or minimised.
    void SetSuspended(bool suspended);

private:
    friend class AudioSource;

    /// Null while there is no device.
    std::unique_ptr<Mixer> mixer_;
    bool muted_ = false;
    bool suspended_ = false;
};

/// Plays sounds for its object. A loop ends when the source is disabled or destroyed; other sounds ring out.
/// A loop that plays on start carries on unbroken when the next scene starts the same one.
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
    /// Whether what `Play` began is still sounding. Never, without a device.
    bool IsPlaying() const;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    static Mixer* OpenMixer();

    /// The mixer's number for what `Play` began.
    unsigned voice_ = 0;
};

}  // namespace engine
