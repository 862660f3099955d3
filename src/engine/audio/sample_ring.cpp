/*
 * Moves samples through a fixed array by two counts that only grow between clears: a count modulo
 * the capacity is a position, and their difference is how many samples wait. Each side stores its
 * own count with release after copying, and the other side's acquire load pairs with that.
 */
#include "engine/audio/sample_ring.h"

#include <algorithm>

namespace engine {

std::size_t SampleRing::Write(std::span<const std::int16_t> samples) {
    const std::size_t written = written_.load(std::memory_order_relaxed);
    const std::size_t count = std::min(samples.size(), Room());
    const std::size_t start = written % kCapacity;
    // What fits before the end of the array; the rest goes to its front. From position 16000, 1000
    // samples split into 384 and 616.
    const std::size_t beforeEnd = std::min(count, kCapacity - start);
    std::copy_n(samples.begin(), beforeEnd, samples_.begin() + start);
    std::copy_n(samples.begin() + beforeEnd, count - beforeEnd, samples_.begin());
    // Publishes the samples to the reader.
    written_.store(written + count, std::memory_order_release);
    return count;
}

std::size_t SampleRing::Room() const {
    // For the writer this can only be too low, never too high, as the reader may free more
    // meanwhile.
    return kCapacity - (written_.load(std::memory_order_relaxed) - read_.load(std::memory_order_acquire));
}

std::size_t SampleRing::Read(std::span<std::int16_t> into) {
    const std::size_t read = read_.load(std::memory_order_relaxed);
    const std::size_t count = std::min(into.size(), written_.load(std::memory_order_acquire) - read);
    const std::size_t start = read % kCapacity;
    const std::size_t beforeEnd = std::min(count, kCapacity - start);
    std::copy_n(samples_.begin() + start, beforeEnd, into.begin());
    std::copy_n(samples_.begin(), count - beforeEnd, into.begin() + beforeEnd);
    // Hands the room back to the writer only once the samples are copied out.
    read_.store(read + count, std::memory_order_release);
    return count;
}

bool SampleRing::IsEmpty() const {
    return written_.load(std::memory_order_acquire) == read_.load(std::memory_order_relaxed);
}

void SampleRing::Clear() {
    written_.store(0, std::memory_order_relaxed);
    read_.store(0, std::memory_order_relaxed);
}

}  // namespace engine
