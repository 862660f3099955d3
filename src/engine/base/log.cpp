/*
 * Passes lines to one process-wide sink, or to stderr when none is set. The verbose flag is
 * atomic, so dropping an Info line takes no lock.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::atomic<bool> isVerbose = false;
std::mutex sinkMutex;
LogSink currentSink;

const char* Prefix(LogLevel level) {
    if (level == LogLevel::Error) return "error: ";
    return level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void SetVerbose(bool verbose) {
    isVerbose = verbose;
}

bool IsVerbose() {
    return isVerbose;
}

void SetLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void WriteLog(LogLevel level, std::string_view line) {
    if (level == LogLevel::Info && !IsVerbose()) return;
    // Held while the sink runs, which keeps lines whole; a sink must therefore not log or replace
    // itself.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, line);
    } else {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
}

}  // namespace engine
