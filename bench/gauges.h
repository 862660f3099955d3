#pragma once

#include <chrono>
#include <vector>

namespace bench {

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// What all the threads of the process have used so far. Other programs disturb it less than the clock's
/// time.
double ProcessorMilliseconds();
/// How often this thread has called `operator new`.
long Allocations();
/// What the process has allocated and not freed, the driver's share included.
double HeapMegabytes();
/// The most that the process has held in memory at once.
double PeakMegabytes();

/// The value that this share of the values does not exceed. These two throw `FatalError` when there are none.
double Percentile(std::vector<double> values, double share);
double Mean(const std::vector<double>& values);

}  // namespace bench
