#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "engine/audio/sample_ring.h"

namespace engine {

/// A long sound, decoded ahead of the device into a ring. Three threads take turns: the main thread starts
/// it, the decoding thread opens the file and fills the ring, the device's thread reads it and lets it go,
/// and the decoding thread then closes the file, which makes it free for the main thread again.
class Stream {
public:
    /// How far ahead of the device it decodes.
    static constexpr std::size_t kAhead = SampleRing::kCapacity;

    /// In samples; zero unless the file holds Ogg Vorbis of one channel at the device's rate.
    static long LengthOf(const std::string& file);

    Stream();
    Stream(const Stream&) = delete;
    ~Stream();

    /// The main thread's. False while an earlier playing still holds it. `file` outlives the playing.
    bool Start(const std::string& file, bool loop);

    /// The decoding thread's: does whatever is due. False when the stream is free.
    bool DecodeAhead();

    /// The device's: the next samples, as many as are decoded. None until the first are.
    std::size_t Read(std::span<std::int16_t> into);
    /// Whether every sample has been read, a looping sound never.
    bool IsDrained() const;
    /// Nothing more will be read.
    void Release();

private:
    class Decoder;
    enum class State { Free, Started, Playing, Released };

    void Open();
    void Fill();
    void Close();

    std::atomic<State> state_ = State::Free;
    /// Set by the decoding thread after the last sample of a sound that does not loop.
    std::atomic<bool> isDecoded_ = false;
    // Set by the main thread while the stream is free.
    const std::string* file_ = nullptr;
    bool loop_ = false;
    /// The decoding thread's.
    std::unique_ptr<Decoder> decoder_;
    SampleRing ring_;
};

/// The streams that long sounds play from, and the thread that decodes them ahead of the device.
class Streams {
public:
    /// Enough for music that fades out while the next begins.
    static constexpr int kCount = 2;

    Streams() = default;
    Streams(const Streams&) = delete;

    /// The main thread's: a stream playing that file; null when every stream is in use.
    Stream* Start(const std::string& file, bool loop);

    /// Decodes on a thread of its own from now on. Until then, `DecodeAhead` is for the caller to call.
    void StartDecoding();
    /// Does whatever is due for each stream.
    bool DecodeAhead();

private:
    void Decode(const std::stop_token& stop);

    std::array<Stream, kCount> streams_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool isWoken_ = false;
    /// Last, so that it stops before the streams go.
    std::jthread thread_;
};

}  // namespace engine
