#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Empty when the folder is: what has no folder is not kept on disk.
std::string PathIn(const std::string& folder, const char* fileName);

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file in one step and waits for the disk, so a crash leaves either the old content or the new.
/// With a `backupPath`, the old content stays there. Throws `std::system_error`.
void ReplaceFile(const std::string& path, std::string_view content, const std::string& backupPath = {});

}  // namespace engine
