#pragma once

#include <functional>
#include <string_view>

#include "engine/base/format.h"

/// Warnings and errors go to stderr; plain lines do only when verbose. Any thread may log.
namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void SetVerbose(bool verbose);
bool IsVerbose();
/// Sends the lines somewhere else; an empty sink sends them to stderr again.
void SetLogSink(LogSink sink);
void WriteLog(LogLevel level, std::string_view line);

/// Formats nothing unless verbose, so it may stand in code that runs every frame.
template <class... Args>
void Log(fmt::format_string<Args...> pattern, Args&&... args) {
    if (IsVerbose()) WriteLog(LogLevel::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

}  // namespace engine
