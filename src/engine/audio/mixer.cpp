#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

/// The rate of the sound files, so that loading resamples nothing.
constexpr int kSampleRate = 32000;
constexpr int kBufferSamples = 512;
constexpr int kMostCopiesOfOneSound = 4;
constexpr int kFadeOutMilliseconds = 60;
constexpr int kAbandonedMilliseconds = 600;

/// Closes the file itself: the library leaves one open whose format it does not know.
Mix_Chunk* LoadSound(const std::filesystem::path& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    Mix_Chunk* sound = Mix_LoadWAV_RW(file, SDL_FALSE);
    SDL_RWclose(file);
    return sound;
}

/// While one exists, stderr goes nowhere. The system's sound library fills it when there is no sound card.
class Hush {
public:
    Hush() : stderr_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    ~Hush() {
        dup2(stderr_, STDERR_FILENO);
        close(stderr_);
    }

private:
    int stderr_;
};

bool OpenOutput() {
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Floating-point samples can add up beyond full scale, which leaves the limiter something to work on.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(const std::string& soundFolder) {
    if (!OpenOutput()) {
        Log("No sound: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(soundFolder));
}

Mixer::Mixer(const std::string& soundFolder) {
    Mix_AllocateChannels(kChannels);
    std::error_code unreadable;
    for (const auto& file : std::filesystem::directory_iterator(soundFolder, unreadable)) {
        auto& sound = sounds_[file.path().stem().string()];
        sound.reset(LoadSound(file.path()));
        if (!sound) LogWarning("Cannot load the sound {}: {}", file.path().string(), Mix_GetError());
    }
    const auto limit = [](void* user, Uint8* bytes, int size) {
        auto& mixer = *static_cast<Mixer*>(user);
        mixer.limiter_.Process({reinterpret_cast<float*>(bytes), size / sizeof(float)}, mixer.volume_);
    };
    Mix_SetPostMix(limit, this);
}

Mixer::~Mixer() {
    Mix_SetPostMix(nullptr, nullptr);
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::FreeSound::operator()(Mix_Chunk* sound) const {
    Mix_FreeChunk(sound);
}

void Mixer::SetSuspended(bool suspended) {
    if (std::exchange(suspended_, suspended) == suspended) return;
    suspended ? Mix_Pause(-1) : Mix_Resume(-1);
}

Mixer::Voice Mixer::Play(std::string_view name, float volume, bool loop) {
    Mix_Chunk* sound = Find(name);
    const int channel = Mix_GroupAvailable(-1);
    if (!sound || channel < 0) return 0;
    ThinOut(sound);
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, sound, loop ? -1 : 0);
    if (suspended_) Mix_Pause(channel);
    channels_[channel] = {++lastVoice_, sound};
    return lastVoice_;
}

void Mixer::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    channels_[channel] = {};
    // A fade ends without a click, but one that is silent or paused never gets going.
    if (suspended_ || Mix_FadeOutChannel(channel, kFadeOutMilliseconds) == 0) Mix_HaltChannel(channel);
}

void Mixer::Abandon(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    channels_[channel].abandoned = true;
    Mix_ExpireChannel(channel, kAbandonedMilliseconds);
}

Mixer::Voice Mixer::TakeOver(std::string_view name) {
    const Mix_Chunk* sound = Find(name);
    for (int channel = 0; channel < kChannels; ++channel) {
        Channel& state = channels_[channel];
        if (!state.abandoned || state.sound != sound || !Mix_Playing(channel)) continue;
        state.abandoned = false;
        Mix_ExpireChannel(channel, -1);
        return state.voice;
    }
    return 0;
}

Mix_Chunk* Mixer::Find(std::string_view name) const {
    const auto found = sounds_.find(name);
    return found == sounds_.end() ? nullptr : found->second.get();
}

int Mixer::ChannelOf(Voice voice) const {
    if (voice == 0) return -1;
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    const int channel = static_cast<int>(found - channels_.begin());
    return found != channels_.end() && Mix_Playing(channel) ? channel : -1;
}

/// Ends the oldest copy of a sound that repeats quickly, so that it cannot take every channel.
void Mixer::ThinOut(const Mix_Chunk* sound) {
    int copies = 0;
    Voice oldest = lastVoice_;
    for (const Channel& channel : channels_) {
        if (channel.sound != sound || !IsPlaying(channel.voice)) continue;
        ++copies;
        oldest = std::min(oldest, channel.voice);
    }
    if (copies >= kMostCopiesOfOneSound) Stop(oldest);
}

}  // namespace engine
