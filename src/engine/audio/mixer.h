#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/channels.h"
#include "engine/audio/limiter.h"
#include "engine/audio/stream.h"

namespace engine {

/// An open audio device with every short sound loaded as 16-bit samples, so that playing one reads no file
/// and allocates nothing. Long sounds, the Ogg Vorbis files, are decoded ahead of the device on a thread of
/// their own. The device's thread only mixes what is ready: it reads no file, allocates nothing and waits for
/// no one.
class Mixer {
public:
    /// Numbers one playing of a sound. Zero is none, and one that has ended is harmless.
    using Voice = unsigned;

    /// Null when there is no device.
    static std::unique_ptr<Mixer> Open(const std::string& soundFolder);
    /// With no device and no decoding thread: the caller plays their parts, with `Render` and `DecodeAhead`.
    static std::unique_ptr<Mixer> Offline(const std::string& soundFolder);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    void SetMuted(bool muted) { volume_ = muted ? 0 : 1; }
    void SetSuspended(bool suspended) { suspended_ = suspended; }

    Voice Play(std::string_view name, float volume, bool loop);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const { return ChannelOf(voice) >= 0; }

    /// Lets a loop go on for a moment, in case someone takes it over.
    void Abandon(Voice voice);
    /// An abandoned loop of that sound, if there is one.
    Voice TakeOver(std::string_view name);

    /// The device's part: the next samples of the mix.
    void Render(std::span<float> samples);
    /// The decoding thread's part.
    void DecodeAhead() { streams_.DecodeAhead(); }

private:
    struct Sound {
        /// A short sound, kept whole.
        std::vector<std::int16_t> samples;
        /// A long sound, decoded as it plays.
        std::string file;
        /// In samples; zero for one that cannot be played.
        long length = 0;
    };
    /// The main thread's record of a channel.
    struct Playing {
        Voice voice = 0;
        const Sound* sound = nullptr;
        bool abandoned = false;
    };

    Mixer() = default;

    bool OpenDevice();
    void LoadAll(const std::string& soundFolder);
    void Load(const std::string& name, const std::string& file);
    const Sound* Find(std::string_view name) const;
    /// Negative once the voice has ended.
    int ChannelOf(Voice voice) const;
    void ThinOut(const Sound* sound);

    std::map<std::string, Sound, std::less<>> sounds_;
    std::array<Playing, Channels::kCount> playing_;
    Voice lastVoice_ = 0;

    // Shared with the device's thread.
    Channels channels_;
    std::atomic<float> volume_ = 0;
    std::atomic<bool> suspended_ = false;
    /// The device's thread's.
    Limiter limiter_;

    Streams streams_;
    /// Zero while there is none.
    std::uint32_t device_ = 0;
};

}  // namespace engine
