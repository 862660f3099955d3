#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>

namespace engine {

class Stream;

/// The rate of the device and of the sound files, so that nothing is resampled.
inline constexpr int kSampleRate = 32000;

/// The fixed set of channels that the device's thread mixes. The main thread starts a channel only while it
/// is free and asks the rest of it through atomics, so that the device's thread never waits for the main
/// thread.
class Channels {
public:
    static constexpr int kCount = 32;
    using Clock = std::chrono::steady_clock;

    /// What a channel plays: a short sound's samples, or a stream.
    struct Source {
        std::span<const std::int16_t> samples;
        Stream* stream = nullptr;
        float volume = 1;
        bool loop = false;
    };

    // The main thread's.
    /// Negative when every channel is busy.
    int FindFree() const;
    bool IsBusy(int channel) const;
    void Start(int channel, const Source& source);
    /// Fades it out over that many samples, or ends it at once for none.
    void Stop(int channel, int fadeSamples);
    /// Ends it at that time, unless asked again before. `Clock::time_point::max()` keeps it.
    void Expire(int channel, Clock::time_point when);

    /// The device's: adds every busy channel to the samples. Suspended, they hold where they are.
    void MixInto(std::span<float> samples, bool suspended);

private:
    struct Channel {
        // The main thread's while the channel is free, and the device thread's while it is busy.
        Source source;
        std::size_t next = 0;
        int fadeLength = 0;
        int fadeLeft = 0;

        /// Hands the channel to the device's thread and back.
        std::atomic<bool> isBusy = false;
        /// Negative until the main thread asks for an end.
        std::atomic<int> fadeAsked = -1;
        std::atomic<Clock::rep> expiry = 0;
    };

    static bool TakeRequests(Channel& channel, Clock::rep now);
    static bool Play(Channel& channel, std::span<float> samples);
    static std::size_t Read(Channel& channel, std::span<std::int16_t> into);
    static bool IsFinished(const Channel& channel);
    static bool Add(Channel& channel, std::span<const std::int16_t> sound, std::span<float> samples);
    static void End(Channel& channel);

    std::array<Channel, kCount> channels_;
};

}  // namespace engine
