#include "engine/audio/stream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/audio/channels.h"

namespace engine {
namespace {

/// How often the decoding thread looks at the streams while one plays: the ring lasts half a second.
constexpr std::chrono::milliseconds kDecodingPause{10};

}  // namespace

/// One open Ogg Vorbis file.
class Stream::Decoder {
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

    /// Some samples; none once the sound has ended. A loop starts again at its end, with no sample between.
    std::size_t Decode(std::span<std::int16_t> samples) {
        bool isRewound = false;
        while (isOpen_ && !isEnded_) {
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

long Stream::LengthOf(const std::string& file) {
    return Stream::Decoder(file, false).Length();
}

Stream::Stream() = default;
Stream::~Stream() = default;

bool Stream::Start(const std::string& file, bool loop) {
    if (state_.load(std::memory_order_acquire) != State::Free) return false;
    file_ = &file;
    loop_ = loop;
    state_.store(State::Started, std::memory_order_release);
    return true;
}

bool Stream::DecodeAhead() {
    switch (state_.load(std::memory_order_acquire)) {
        case State::Free:
            return false;
        case State::Started:
            Open();
            break;
        case State::Playing:
            Fill();
            break;
        case State::Released:
            Close();
            break;
    }
    return true;
}

void Stream::Open() {
    decoder_ = std::make_unique<Decoder>(*file_, loop_);
    Fill();
    // The device may have let go of it already, and then it is closed next time.
    State started = State::Started;
    state_.compare_exchange_strong(started, State::Playing, std::memory_order_release);
}

void Stream::Fill() {
    std::array<std::int16_t, 2048> decoded;
    while (!isDecoded_.load(std::memory_order_relaxed) && ring_.Room() > 0) {
        const std::size_t count =
            decoder_->Decode(std::span(decoded).first(std::min(decoded.size(), ring_.Room())));
        if (count == 0) isDecoded_.store(true, std::memory_order_release);
        ring_.Write(std::span(decoded).first(count));
    }
}

void Stream::Close() {
    decoder_.reset();
    ring_.Clear();
    isDecoded_.store(false, std::memory_order_relaxed);
    state_.store(State::Free, std::memory_order_release);
}

std::size_t Stream::Read(std::span<std::int16_t> into) {
    return state_.load(std::memory_order_acquire) == State::Playing ? ring_.Read(into) : 0;
}

bool Stream::IsDrained() const {
    // Once the last sample is decoded, an empty ring stays empty.
    return isDecoded_.load(std::memory_order_acquire) && ring_.IsEmpty();
}

void Stream::Release() {
    state_.store(State::Released, std::memory_order_release);
}

Stream* Streams::Start(const std::string& file, bool loop) {
    const auto free =
        std::ranges::find_if(streams_, [&](Stream& stream) { return stream.Start(file, loop); });
    if (free == streams_.end()) return nullptr;
    {
        const std::scoped_lock lock(mutex_);
        isWoken_ = true;
    }
    wake_.notify_one();
    return &*free;
}

void Streams::StartDecoding() {
    thread_ = std::jthread([this](const std::stop_token& stop) { Decode(stop); });
}

bool Streams::DecodeAhead() {
    bool isAnyBusy = false;
    for (Stream& stream : streams_) isAnyBusy |= stream.DecodeAhead();
    return isAnyBusy;
}

void Streams::Decode(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        const bool isAnyBusy = DecodeAhead();
        std::unique_lock lock(mutex_);
        const auto isWoken = [this] { return isWoken_; };
        // A free stream has nothing to do until the main thread starts it, and says so.
        if (isAnyBusy) {
            wake_.wait_for(lock, stop, kDecodingPause, isWoken);
        } else {
            wake_.wait(lock, stop, isWoken);
        }
        isWoken_ = false;
    }
}

}  // namespace engine
