#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>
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
/// Of the silence that a decoded sound plays on, long enough that the device seldom takes it in two pieces.
constexpr int kSilentSamples = kSampleRate / 4;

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

bool OpenOutput() {
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Floating-point samples can add up beyond full scale, which leaves the limiter something to work on.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

/// Decodes a long sound on the device's thread.
class Mixer::Decoder {
public:
    Decoder(const std::string& file, bool loop) : isOpen_(ov_fopen(file.c_str(), &file_) == 0), loop_(loop) {}
    Decoder(const Decoder&) = delete;
    ~Decoder() {
        if (isOpen_) ov_clear(&file_);
    }

    /// In samples; zero unless the file holds a sound of one channel at the device's rate.
    long Length() {
        if (!isOpen_) return 0;
        const vorbis_info* info = ov_info(&file_, -1);
        return info->channels == 1 && info->rate == kSampleRate ? std::max(ov_pcm_total(&file_, -1), 0L) : 0;
    }

    /// Some samples; none once the sound has ended. A loop starts again at its end.
    std::size_t Decode(std::span<std::int16_t> samples) {
        bool isRewound = false;
        while (!isEnded_) {
            int section = 0;
            const long bytes =
                ov_read(&file_, reinterpret_cast<char*>(samples.data()),
                        static_cast<int>(samples.size_bytes()), 0, sizeof(std::int16_t), 1, &section);
            if (bytes > 0) return bytes / sizeof(std::int16_t);
            // A hole in the data is passed over, and a loop starts again unless it holds nothing.
            if (bytes == OV_HOLE) continue;
            isEnded_ = !loop_ || std::exchange(isRewound, true) || ov_pcm_seek(&file_, 0) != 0;
        }
        return 0;
    }

private:
    OggVorbis_File file_{};
    bool isOpen_;
    bool loop_;
    bool isEnded_ = false;
};

/// Writes a sound over the silence that its channel plays, on the device's thread.
class Mixer::Feed {
public:
    /// For the channel's effect.
    static void Fill(int, void* bytes, int size, void* feed) {
        static_cast<Feed*>(feed)->Fill({static_cast<float*>(bytes), size / sizeof(float)});
    }

    /// Once the channel is free and the device's thread has let go of what this fed it before.
    void Start(const Sound& sound, bool loop) {
        samples_ = sound.samples;
        next_ = 0;
        loop_ = loop;
        decoder_ = sound.file.empty() ? nullptr : std::make_unique<Decoder>(sound.file, loop);
    }

private:
    void Fill(std::span<float> samples) {
        while (!samples.empty()) {
            std::array<std::int16_t, kBufferSamples> read;
            const std::size_t count = Read(std::span(read).first(std::min(read.size(), samples.size())));
            if (count == 0) {
                std::ranges::fill(samples, 0.0f);
                return;
            }
            // As the library converts 16-bit samples, so that they sound as they did when it converted them.
            std::transform(read.begin(), read.begin() + count, samples.begin(),
                           [](std::int16_t sample) { return sample / 32768.0f; });
            samples = samples.subspan(count);
        }
    }

    /// Some samples; none once the sound has ended.
    std::size_t Read(std::span<std::int16_t> into) {
        if (decoder_) return decoder_->Decode(into);
        if (next_ == samples_.size() && loop_) next_ = 0;
        const std::size_t count = std::min(into.size(), samples_.size() - next_);
        std::copy_n(samples_.begin() + next_, count, into.begin());
        next_ += count;
        return count;
    }

    std::span<const std::int16_t> samples_;
    std::size_t next_ = 0;
    bool loop_ = false;
    std::unique_ptr<Decoder> decoder_;
};

std::unique_ptr<Mixer> Mixer::Open(const std::string& soundFolder) {
    if (!OpenOutput()) {
        Log("No sound: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(soundFolder));
}

Mixer::Mixer(const std::string& soundFolder) {
    Mix_AllocateChannels(kChannels);
    for (std::unique_ptr<Feed>& feed : feeds_) feed = std::make_unique<Feed>();
    std::error_code unreadable;
    for (const auto& file : std::filesystem::directory_iterator(soundFolder, unreadable))
        Load(file.path().stem().string(), file.path().string());
    MakeSilences();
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
    const Sound* sound = Find(name);
    const int channel = Mix_GroupAvailable(-1);
    if (!sound || channel < 0) return 0;
    ThinOut(sound);
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (!Start(channel, *sound, loop)) return 0;
    if (suspended_) Mix_Pause(channel);
    channels_[channel] = {++lastVoice_, sound};
    return lastVoice_;
}

bool Mixer::Start(int channel, const Sound& sound, bool loop) {
    if (sound.length == 0) return false;
    // Registering waits for the device's thread, which has done with the feed, as the channel is free.
    Mix_RegisterEffect(channel, &Feed::Fill, nullptr, feeds_[channel].get());
    feeds_[channel]->Start(sound, loop);
    const long silence = sound.silence->alen / sizeof(float);
    if (Mix_PlayChannel(channel, sound.silence.get(), loop ? -1 : (sound.length - 1) / silence) >= 0)
        return true;
    Mix_UnregisterAllEffects(channel);
    return false;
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
    const Sound* sound = Find(name);
    for (int channel = 0; channel < kChannels; ++channel) {
        Channel& state = channels_[channel];
        if (!state.abandoned || state.sound != sound || !Mix_Playing(channel)) continue;
        state.abandoned = false;
        Mix_ExpireChannel(channel, -1);
        return state.voice;
    }
    return 0;
}

void Mixer::Load(const std::string& name, const std::string& file) {
    Sound& sound = sounds_[name];
    if (std::filesystem::path(file).extension() == ".ogg") {
        sound.file = file;
        sound.length = Decoder(file, false).Length();
    } else {
        sound.samples = LoadWav(file);
        sound.length = std::ssize(sound.samples);
    }
    if (sound.length == 0) {
        LogWarning("Cannot load the sound {}: it is not 16-bit WAV or Vorbis, of one channel at {} Hz", file,
                   kSampleRate);
    }
}

void Mixer::MakeSilences() {
    long longest = kSilentSamples;
    for (const auto& [name, sound] : sounds_) {
        if (sound.file.empty()) longest = std::max(longest, sound.length);
    }
    silence_.resize(longest);
    for (auto& [name, sound] : sounds_) {
        if (sound.length == 0) continue;
        const long length = sound.file.empty() ? sound.length : kSilentSamples;
        sound.silence.reset(
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silence_.data()), length * sizeof(float)));
    }
}

const Mixer::Sound* Mixer::Find(std::string_view name) const {
    const auto found = sounds_.find(name);
    return found == sounds_.end() ? nullptr : &found->second;
}

int Mixer::ChannelOf(Voice voice) const {
    if (voice == 0) return -1;
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    const int channel = static_cast<int>(found - channels_.begin());
    return found != channels_.end() && Mix_Playing(channel) ? channel : -1;
}

/// Ends the oldest copy of a sound that repeats quickly, so that it cannot take every channel.
void Mixer::ThinOut(const Sound* sound) {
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
