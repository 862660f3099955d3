/*
 * Supplies the figures that the benchmark reports: processor time, allocations, memory, and the
 * percentile and mean of a list. Linking it in replaces the global operator new and delete of the
 * whole program, which is how allocations are counted. The counter only grows, so callers read it
 * before and after and subtract.
 */
#include "bench/gauges.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>
#include <numeric>

#include "engine/base/error.h"

namespace {

constexpr double kMegabyte = 1 << 20;

// One counter for each thread, so that what other threads allocate does not show up in the
// caller's difference.
thread_local long allocations = 0;

void Require(const std::vector<double>& values) {
    if (values.empty()) throw engine::FatalError("The run had no frame of a kind that is to be measured.");
}

}  // namespace

void* operator new(std::size_t bytes) {
    ++allocations;
    if (void* memory = std::malloc(bytes)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

double ProcessorMilliseconds() {
    return 1000.0 * std::clock() / CLOCKS_PER_SEC;
}

long Allocations() {
    return allocations;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks in use within the arenas, plus those that malloc mapped separately.
    return (heap.uordblks + heap.hblkhd) / kMegabyte;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return usage.ru_maxrss * 1024 / kMegabyte;
}

double Percentile(std::vector<double> values, double share) {
    Require(values);
    std::ranges::sort(values);
    // Takes the nearest value and does not interpolate: of five sorted values, a share of 0.5
    // picks index 2, and a share of 1 the largest.
    return values[std::lround(share * (values.size() - 1))];
}

double Mean(const std::vector<double>& values) {
    Require(values);
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

}  // namespace bench
