#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/limiter.h"

struct Mix_Chunk;

namespace engine {

/// An open audio device with every short sound loaded, so that playing one allocates nothing. Long sounds,
/// the Ogg Vorbis files, are decoded as they play: starting one opens its file.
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
    struct FreeSound {
        void operator()(Mix_Chunk* sound) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, FreeSound>;
    struct Sound {
        /// Null for a sound that is decoded as it plays.
        Chunk chunk;
        std::string file;
        /// In samples.
        long length = 0;
    };
    struct Channel {
        Voice voice = 0;
        const Sound* sound = nullptr;
        bool abandoned = false;
    };

    explicit Mixer(const std::string& soundFolder);

    void Load(const std::string& name, const std::string& file);
    const Sound* Find(std::string_view name) const;
    /// Starts the sound on a free channel; false when it cannot.
    bool Start(int channel, const Sound& sound, bool loop);
    /// Negative once the voice has ended.
    int ChannelOf(Voice voice) const;
    void ThinOut(const Sound* sound);

    std::map<std::string, Sound, std::less<>> sounds_;
    std::array<Channel, kChannels> channels_;
    Voice lastVoice_ = 0;
    bool suspended_ = false;

    /// What decoded sounds play on, while a decoder fills it in.
    std::vector<float> silence_;
    Chunk silentChunk_;
    /// Kept until the channel plays something else, as the device's thread may still be fading one out.
    std::array<std::unique_ptr<Decoder>, kChannels> decoders_;

    // The device's thread uses these two.
    std::atomic<float> volume_ = 0;
    Limiter limiter_;
};

}  // namespace engine
