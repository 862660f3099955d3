/*
 * Writes each event as one JSON line, making room beforehand and turning a file error into a
 * warning instead of passing it on.
 */
#include "services/local/record_file.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace services {
namespace {

namespace fs = std::filesystem;

/// Whatever goes wrong here shows when the record is written.
void MakeRoom(const fs::path& path) {
    std::error_code error;
    // A missing file also lands in the error branch, which is how the folder gets made for the
    // first record.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        fs::create_directories(path.parent_path(), error);
    } else if (size >= RecordFile::kFullBytes) {
        // Size is checked before writing, so a file of 262,143 bytes still takes one more record,
        // whatever its length, and is moved aside at the next.
        fs::rename(path, path.string() + ".1", error);
    }
}

}  // namespace

void RecordFile::Append(std::string_view event, engine::Json::Object params) {
    if (path_.empty()) return;
    MakeRoom(path_);
    const engine::Json record(
        engine::Json::Object{{"event", std::string(event)}, {"params", std::move(params)}});
    try {
        engine::AppendToFile(path_, record.Dump() + "\n");
        isFailing_ = false;
    } catch (const engine::FileError& failure) {
        // The exchange yields the previous state, so only the first failure in a row warns.
        if (!std::exchange(isFailing_, true))
            engine::LogWarning("Cannot write {} ({}); its records are being lost.", path_,
                               failure.code().message());
    }
}

}  // namespace services
