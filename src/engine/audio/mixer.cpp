#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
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

/// Decodes a sound on the device's thread, into the silence that its channel plays.
class Mixer::Decoder {
public:
    Decoder(const std::string& file, bool loop) : isOpen_(ov_fopen(file.c_str(), &file_) == 0), loop_(loop) {}
    Decoder(const Decoder&) = delete;
    ~Decoder() {
        if (isOpen_) ov_clear(&file_);
    }

    /// For the channel's effect.
    static void Fill(int, void* bytes, int size, void* decoder) {
        static_cast<Decoder*>(decoder)->Fill({static_cast<float*>(bytes), size / sizeof(float)});
    }

    /// In samples; zero unless the file holds a sound of one channel at the device's rate.
    long Length() {
        if (!isOpen_) return 0;
        const vorbis_info* info = ov_info(&file_, -1);
        return info->channels == 1 && info->rate == kSampleRate ? std::max(ov_pcm_total(&file_, -1), 0L) : 0;
    }

    /// A loop starts again at its end; anything else falls silent.
    void Fill(std::span<float> samples) {
        while (!samples.empty()) {
            std::array<short, kBufferSamples> decoded;
            const std::size_t count =
                Decode(std::span(decoded).first(std::min(decoded.size(), samples.size())));
            if (count == 0) {
                std::ranges::fill(samples, 0.0f);
                return;
            }
            // As the library converts a sound that it loads whole, so that the samples are the same.
            std::transform(decoded.begin(), decoded.begin() + count, samples.begin(),
                           [](short sample) { return sample / 32768.0f; });
            samples = samples.subspan(count);
        }
    }

private:
    /// Some samples; none once the sound has ended.
    std::size_t Decode(std::span<short> samples) {
        bool isRewound = false;
        while (!isEnded_) {
            int section = 0;
            const long bytes = ov_read(&file_, reinterpret_cast<char*>(samples.data()),
                                       static_cast<int>(samples.size_bytes()), 0, sizeof(short), 1, &section);
            if (bytes > 0) return bytes / sizeof(short);
            // A hole in the data is passed over, and a loop starts again unless it holds nothing.
            if (bytes == OV_HOLE) continue;
            isEnded_ = !loop_ || std::exchange(isRewound, true) || ov_pcm_seek(&file_, 0) != 0;
        }
        return 0;
    }

    OggVorbis_File file_{};
    bool isOpen_;
    bool loop_;
    bool isEnded_ = false;
};

std::unique_ptr<Mixer> Mixer::Open(const std::string& soundFolder) {
    if (!OpenOutput()) {
        Log("No sound: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(soundFolder));
}

Mixer::Mixer(const std::string& soundFolder) : silence_(kSilentSamples) {
    silentChunk_.reset(
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silence_.data()), silence_.size() * sizeof(float)));
    Mix_AllocateChannels(kChannels);
    std::error_code unreadable;
    for (const auto& file : std::filesystem::directory_iterator(soundFolder, unreadable))
        Load(file.path().stem().string(), file.path().string());
    const auto limit = [](void* user, Uint8* bytes, int size) {
        auto& mixer = *static_cast<Mixer*>(user);
        mixer.limiter_.Process({reinterpret_cast<float*>(bytes), size / sizeof(float)}, mixer.volume_);
    };
    Mix_SetPostMix(limit, this);
}

Mixer::~Mixer() {
    Mix_SetPostMix(nullptr, nullptr);
    sounds_.clear();
    silentChunk_.reset();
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
    if (sound.chunk) return Mix_PlayChannel(channel, sound.chunk.get(), loop ? -1 : 0) >= 0;
    if (sound.length == 0) return false;
    // The channel is free, so its last effect is gone and its decoder with it.
    decoders_[channel] = std::make_unique<Decoder>(sound.file, loop);
    Mix_RegisterEffect(channel, &Decoder::Fill, nullptr, decoders_[channel].get());
    const int repeats = loop ? -1 : static_cast<int>((sound.length - 1) / kSilentSamples);
    if (Mix_PlayChannel(channel, silentChunk_.get(), repeats) >= 0) return true;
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
    if (std::filesystem::path(file).extension() != ".ogg") {
        sound.chunk.reset(LoadSound(file));
        if (!sound.chunk) LogWarning("Cannot load the sound {}: {}", file, Mix_GetError());
        return;
    }
    sound.file = file;
    sound.length = Decoder(file, false).Length();
    if (sound.length == 0)
        LogWarning("Cannot load the sound {}: it is not Vorbis of one channel at {} Hz", file, kSampleRate);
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
