#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/limiter.h"

struct Mix_Chunk;

namespace engine {

/// An open audio device with every short sound loaded as 16-bit samples, so that playing one reads no file
/// and allocates nothing of ours (the library takes a few bytes for the channel's effect). Long sounds, the
/// Ogg Vorbis files, are decoded as they play: starting one opens its file. A channel plays silence as long
/// as the sound, and an effect writes the sound over it.
class Mixer {
public:
    /// Numbers one playing of a sound. Zero is none, and one that has ended is harmless.
    using Voice = unsigned;

    /// Null when there is no device.
    static std::unique_ptr<Mixer> Open(const std::string& soundFolder);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    void SetMuted(bool muted) { volume_ = muted ? 0 : 1; }
    void SetSuspended(bool suspended);

    Voice Play(std::string_view name, float volume, bool loop);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const { return ChannelOf(voice) >= 0; }

    /// Lets a loop go on for a moment, in case someone takes it over.
    void Abandon(Voice voice);
    /// An abandoned loop of that sound, if there is one.
    Voice TakeOver(std::string_view name);

private:
    static constexpr int kChannels = 32;

    class Decoder;
    class Feed;
    struct FreeSound {
        void operator()(Mix_Chunk* sound) const;
    };
    struct Sound {
        /// A short sound, kept whole.
        std::vector<std::int16_t> samples;
        /// A long sound, decoded as it plays.
        std::string file;
        /// In samples; zero for one that cannot be played.
        long length = 0;
        /// As long as a short sound, or a stretch that repeats while a long one plays.
        std::unique_ptr<Mix_Chunk, FreeSound> silence;
    };
    struct Channel {
        Voice voice = 0;
        const Sound* sound = nullptr;
        bool abandoned = false;
    };

    explicit Mixer(const std::string& soundFolder);

    void Load(const std::string& name, const std::string& file);
    void MakeSilences();
    const Sound* Find(std::string_view name) const;
    /// Starts the sound on a free channel; false when it cannot.
    bool Start(int channel, const Sound& sound, bool loop);
    /// Negative once the voice has ended.
    int ChannelOf(Voice voice) const;
    void ThinOut(const Sound* sound);

    /// What every sound's silence points into.
    std::vector<float> silence_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::array<Channel, kChannels> channels_;
    Voice lastVoice_ = 0;
    bool suspended_ = false;

    /// What the device's thread writes over each channel's silence.
    std::array<std::unique_ptr<Feed>, kChannels> feeds_;

    // The device's thread uses these two.
    std::atomic<float> volume_ = 0;
    Limiter limiter_;
};

}  // namespace engine
