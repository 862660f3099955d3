#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/limiter.h"

struct Mix_Chunk;

namespace engine {

/// An open audio device with every sound loaded, so that playing one allocates nothing.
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

    struct FreeSound {
        void operator()(Mix_Chunk* sound) const;
    };
    struct Channel {
        Voice voice = 0;
        const Mix_Chunk* sound = nullptr;
        bool abandoned = false;
    };

    explicit Mixer(const std::string& soundFolder);

    Mix_Chunk* Find(std::string_view name) const;
    /// Negative once the voice has ended.
    int ChannelOf(Voice voice) const;
    void ThinOut(const Mix_Chunk* sound);

    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeSound>, std::less<>> sounds_;
    std::array<Channel, kChannels> channels_;
    Voice lastVoice_ = 0;
    bool suspended_ = false;

    // The device's thread uses these two.
    std::atomic<float> volume_ = 0;
    Limiter limiter_;
};

}  // namespace engine
