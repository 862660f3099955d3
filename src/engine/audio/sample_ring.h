#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

/// Samples handed from one thread that writes to one other that reads, neither of them ever waiting: each
/// side takes what there is room for or what there is, and tells how much that was.
class SampleRing {
public:
    /// A power of two, so that the counts may wrap round.
    static constexpr std::size_t kCapacity = 1 << 14;

    /// The writer's: copies in as many as there is room for, from the first, and says how many.
    std::size_t Write(std::span<const std::int16_t> samples);
    std::size_t Room() const;

    /// The reader's: copies out as many as there are, oldest first, and says how many.
    std::size_t Read(std::span<std::int16_t> into);
    bool IsEmpty() const;

    /// Only while neither side is using it.
    void Clear();

private:
    std::array<std::int16_t, kCapacity> samples_{};
    // Counts since the last `Clear`; only the writer moves the first and only the reader the second.
    std::atomic<std::size_t> written_ = 0;
    std::atomic<std::size_t> read_ = 0;
};

}  // namespace engine
