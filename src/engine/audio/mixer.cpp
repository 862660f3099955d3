#include "engine/audio/mixer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "engine/base/log.h"

namespace engine {
namespace {

/// Of the device, in samples: 16 ms.
constexpr int kBufferSamples = 512;
constexpr int kMostCopiesOfOneSound = 4;
constexpr int kFadeOutSamples = kSampleRate * 60 / 1000;
constexpr std::chrono::milliseconds kAbandoned{600};

/// Empty unless the file holds 16-bit samples of one channel at the device's rate.
std::vector<std::int16_t> LoadWav(const std::string& file) {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &bytes, &size)) return {};
    std::vector<std::int16_t> samples;
    if (spec.format == AUDIO_S16SYS && spec.channels == 1 && spec.freq == kSampleRate) {
        samples.resize(size / sizeof(std::int16_t));
        std::memcpy(samples.data(), bytes, samples.size() * sizeof(std::int16_t));
    }
    SDL_FreeWAV(bytes);
    return samples;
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

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(const std::string& soundFolder) {
    // The device stays paused until the sounds are loaded.
    auto mixer = std::unique_ptr<Mixer>(new Mixer());
    if (!mixer->OpenDevice()) {
        Log("No sound: {}", SDL_GetError());
        return nullptr;
    }
    mixer->LoadAll(soundFolder);
    mixer->streams_.StartDecoding();
    SDL_PauseAudioDevice(mixer->device_, 0);
    return mixer;
}

std::unique_ptr<Mixer> Mixer::Offline(const std::string& soundFolder) {
    auto mixer = std::unique_ptr<Mixer>(new Mixer());
    mixer->LoadAll(soundFolder);
    return mixer;
}

void Mixer::LoadAll(const std::string& soundFolder) {
    std::error_code unreadable;
    for (const auto& file : std::filesystem::directory_iterator(soundFolder, unreadable))
        Load(file.path().stem().string(), file.path().string());
}

Mixer::~Mixer() {
    if (device_ == 0) return;
    // Waits for the device's thread to finish with the channels.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::OpenDevice() {
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    // Floating-point samples can add up beyond full scale, which leaves the limiter something to work on.
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.userdata = this;
    wanted.callback = [](void* mixer, Uint8* bytes, int size) {
        static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    // SDL converts to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ != 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void Mixer::Render(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    channels_.MixInto(samples, suspended_);
    limiter_.Process(samples, volume_);
}

Mixer::Voice Mixer::Play(std::string_view name, float volume, bool loop) {
    const Sound* sound = Find(name);
    const int channel = channels_.FindFree();
    if (!sound || sound->length == 0 || channel < 0) return 0;
    ThinOut(sound);
    Channels::Source source{sound->samples, nullptr, std::clamp(volume, 0.0f, 1.0f), loop};
    if (!sound->file.empty() && !(source.stream = streams_.Start(sound->file, loop))) return 0;
    channels_.Start(channel, source);
    playing_[channel] = {++lastVoice_, sound};
    return lastVoice_;
}

void Mixer::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    playing_[channel] = {};
    // A fade ends without a click, but a paused one would never get going.
    channels_.Stop(channel, suspended_ ? 0 : kFadeOutSamples);
}

void Mixer::Abandon(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    playing_[channel].abandoned = true;
    channels_.Expire(channel, Channels::Clock::now() + kAbandoned);
}

Mixer::Voice Mixer::TakeOver(std::string_view name) {
    const Sound* sound = Find(name);
    for (int channel = 0; channel < Channels::kCount; ++channel) {
        Playing& playing = playing_[channel];
        if (!playing.abandoned || playing.sound != sound || !channels_.IsBusy(channel)) continue;
        playing.abandoned = false;
        channels_.Expire(channel, Channels::Clock::time_point::max());
        return playing.voice;
    }
    return 0;
}

void Mixer::Load(const std::string& name, const std::string& file) {
    Sound& sound = sounds_[name];
    if (std::filesystem::path(file).extension() == ".ogg") {
        sound.file = file;
        sound.length = Stream::LengthOf(file);
    } else {
        sound.samples = LoadWav(file);
        sound.length = std::ssize(sound.samples);
    }
    if (sound.length == 0) {
        LogWarning("Cannot load the sound {}: it is not 16-bit WAV or Vorbis, of one channel at {} Hz", file,
                   kSampleRate);
    }
}

const Mixer::Sound* Mixer::Find(std::string_view name) const {
    const auto found = sounds_.find(name);
    return found == sounds_.end() ? nullptr : &found->second;
}

int Mixer::ChannelOf(Voice voice) const {
    if (voice == 0) return -1;
    const auto found = std::ranges::find(playing_, voice, &Playing::voice);
    const int channel = static_cast<int>(found - playing_.begin());
    return found != playing_.end() && channels_.IsBusy(channel) ? channel : -1;
}

/// Ends the oldest copy of a sound that repeats quickly, so that it cannot take every channel.
void Mixer::ThinOut(const Sound* sound) {
    int copies = 0;
    Voice oldest = lastVoice_;
    for (const Playing& playing : playing_) {
        if (playing.sound != sound || !IsPlaying(playing.voice)) continue;
        ++copies;
        oldest = std::min(oldest, playing.voice);
    }
    if (copies >= kMostCopiesOfOneSound) Stop(oldest);
}

}  // namespace engine
