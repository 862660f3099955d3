/*
 * Plays named sounds through one shared mixer, which exists only once a device has been opened. A
 * source keeps the number of the voice it began, to stop it or ask about it later. Each use tests
 * the mixer first, so without a device the calls do nothing.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/base/assets.h"
#include "engine/scene/scene_object.h"

namespace engine {

AudioClip::AudioClip(std::string name) : name_(std::move(name)) {
    const std::string file = "sounds/" + name_;
    if (!HasAsset(file + ".wav") && !HasAsset(file + ".ogg"))
        throw FatalError("There is no sound " + AssetPath(file) + ".wav or .ogg");
}

Audio::Audio() = default;
// Defined here, where `Mixer` is a complete type, as `std::unique_ptr` needs that to delete it.
Audio::~Audio() = default;

void Audio::OpenDevice() {
    if (!mixer_) mixer_ = Mixer::Open(AssetPath("sounds"));
    // Applies what was set before there was a mixer to receive it.
    SetMuted(muted_);
    SetSuspended(suspended_);
}

void Audio::SetMuted(bool muted) {
    muted_ = muted;
    if (mixer_) mixer_->SetMuted(muted);
}

void Audio::SetSuspended(bool suspended) {
    suspended_ = suspended;
    if (mixer_) mixer_->SetSuspended(suspended);
}

Mixer* AudioSource::OpenMixer() {
    return Audio::Get().mixer_.get();
}

void AudioSource::Play() {
    Stop();
    // Nothing would ever end a loop that began on an inactive object.
    if (loop && !Object().IsActive()) return;
    if (Mixer* mixer = OpenMixer()) voice_ = mixer->Play(clip.Name(), volume, loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    // The voice's number is not kept, so `Stop` cannot reach this sound.
    if (Mixer* mixer = OpenMixer()) mixer->Play(oneShot.Name(), volume, false);
}

void AudioSource::Stop() {
    if (Mixer* mixer = OpenMixer()) mixer->Stop(std::exchange(voice_, 0));
}

bool AudioSource::IsPlaying() const {
    const Mixer* mixer = OpenMixer();
    return mixer && mixer->IsPlaying(voice_);
}

void AudioSource::OnStart() {
    if (!playOnStart) return;
    // Picks up the loop of this clip that `OnDisable` abandoned in the last scene. If none is left
    // sounding, `Play` starts it afresh.
    if (Mixer* mixer = OpenMixer(); mixer && loop) voice_ = mixer->TakeOver(clip.Name());
    if (!IsPlaying()) Play();
}

void AudioSource::OnDisable() {
    Mixer* mixer = OpenMixer();
    if (!mixer || !loop) return;
    if (playOnStart) {
        mixer->Abandon(std::exchange(voice_, 0));
    } else {
        Stop();
    }
}

}  // namespace engine
