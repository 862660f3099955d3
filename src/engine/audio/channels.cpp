#include "engine/audio/channels.h"

#include <algorithm>

#include "engine/audio/stream.h"

namespace engine {
namespace {

constexpr Channels::Clock::rep kNever = Channels::Clock::time_point::max().time_since_epoch().count();
/// Samples taken from a sound at a time, on the device thread's stack.
constexpr std::size_t kChunk = 256;

}  // namespace

int Channels::FindFree() const {
    const auto free = std::ranges::find_if(
        channels_, [](const Channel& channel) { return !channel.isBusy.load(std::memory_order_acquire); });
    return free == channels_.end() ? -1 : static_cast<int>(free - channels_.begin());
}

bool Channels::IsBusy(int channel) const {
    return channels_[channel].isBusy.load(std::memory_order_acquire);
}

void Channels::Start(int index, const Source& source) {
    Channel& channel = channels_[index];
    channel.source = source;
    channel.next = 0;
    channel.fadeLength = channel.fadeLeft = 0;
    channel.fadeAsked.store(-1, std::memory_order_relaxed);
    channel.expiry.store(kNever, std::memory_order_relaxed);
    channel.isBusy.store(true, std::memory_order_release);
}

void Channels::Stop(int channel, int fadeSamples) {
    channels_[channel].fadeAsked.store(std::max(fadeSamples, 0), std::memory_order_relaxed);
}

void Channels::Expire(int channel, Clock::time_point when) {
    channels_[channel].expiry.store(when.time_since_epoch().count(), std::memory_order_relaxed);
}

void Channels::MixInto(std::span<float> samples, bool suspended) {
    // A suspended channel ends only when asked to at once, as time stands still for it.
    const Clock::rep now = suspended ? 0 : Clock::now().time_since_epoch().count();
    for (Channel& channel : channels_) {
        if (!channel.isBusy.load(std::memory_order_acquire)) continue;
        if (TakeRequests(channel, now) || (!suspended && !Play(channel, samples))) End(channel);
    }
}

/// Whether the main thread asks for the channel to end now; starts the fade that it asks for.
bool Channels::TakeRequests(Channel& channel, Clock::rep now) {
    const int fade = channel.fadeAsked.load(std::memory_order_relaxed);
    if (fade == 0 || now >= channel.expiry.load(std::memory_order_relaxed)) return true;
    if (fade > 0 && channel.fadeLength == 0) channel.fadeLength = channel.fadeLeft = fade;
    return false;
}

/// False once the sound has ended. A stream that has run dry leaves the rest silent and goes on later.
bool Channels::Play(Channel& channel, std::span<float> samples) {
    std::array<std::int16_t, kChunk> chunk;
    while (!samples.empty()) {
        const std::size_t count = Read(channel, std::span(chunk).first(std::min(kChunk, samples.size())));
        if (count == 0) return !IsFinished(channel);
        if (!Add(channel, std::span(chunk).first(count), samples)) return false;
        samples = samples.subspan(count);
    }
    return true;
}

std::size_t Channels::Read(Channel& channel, std::span<std::int16_t> into) {
    const Source& source = channel.source;
    if (source.stream) return source.stream->Read(into);
    if (channel.next == source.samples.size() && source.loop) channel.next = 0;
    const std::size_t count = std::min(into.size(), source.samples.size() - channel.next);
    std::copy_n(source.samples.begin() + channel.next, count, into.begin());
    channel.next += count;
    return count;
}

bool Channels::IsFinished(const Channel& channel) {
    const Source& source = channel.source;
    return source.stream ? source.stream->IsDrained() : !source.loop || source.samples.empty();
}

/// False once a fade has ended.
bool Channels::Add(Channel& channel, std::span<const std::int16_t> sound, std::span<float> samples) {
    const float volume = channel.source.volume / 32768.0f;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        if (channel.fadeLength == 0) {
            samples[i] += sound[i] * volume;
            continue;
        }
        samples[i] += sound[i] * volume * channel.fadeLeft / channel.fadeLength;
        if (--channel.fadeLeft == 0) return false;
    }
    return true;
}

void Channels::End(Channel& channel) {
    if (channel.source.stream) channel.source.stream->Release();
    channel.isBusy.store(false, std::memory_order_release);
}

}  // namespace engine
