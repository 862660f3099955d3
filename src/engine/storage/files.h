#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// No file that the game reads is larger; a larger one counts as unreadable.
inline constexpr std::size_t kLargestFile = 1 << 20;

/// Whether anything, a dangling link even, has the name.
bool Exists(const std::string& path);
/// Empty when the folder is: what has no folder is not kept on disk.
std::string PathIn(const std::string& folder, const char* fileName);
/// Where `ReplaceFiles` keeps the content that it replaced.
std::string BackupPath(const std::string& path);

/// A file that could not be read or written, with the reason as its code.
class FileError : public std::system_error {
public:
    FileError(int error, std::string path);
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

/// What `ReadFile` found.
struct FileContent {
    std::optional<std::string> bytes;
    /// Why there are no bytes; empty when there is no file.
    std::string problem;
};

/// Reads a regular file of at most `kLargestFile` bytes, without waiting for a writer that never comes.
FileContent ReadFile(const std::string& path);

/// Tells, without reading it, whether a file may have changed since it was last asked.
class FileWatch {
public:
    explicit FileWatch(std::string path) : path_(std::move(path)) {}

    /// True at the first call, after any change of its identity, size or times, and while it is so recent
    /// that a change could hide within the resolution of those times.
    bool MayHaveChanged();

private:
    std::string path_;
    std::array<std::int64_t, 6> seen_{};
    bool isFirst_ = true;
};

/// Gives the file a second name, or where there are no hard links a copy, made afresh at `to`. Throws
/// `FileError`.
void LinkOrCopy(const std::string& from, const std::string& to);

/// Appends to a regular file of one name, made if missing; never through a link. Throws `FileError`.
void AppendToFile(const std::string& path, std::string_view bytes);

/// One file's new content.
struct FileDraft {
    std::string path;
    std::string content;
};

/// Replaces files of one folder together and waits for the disk. After a crash at any moment, the folder
/// holds every new content or, once `FinishReplacing` has run, every old one. Drafts are made afresh beside
/// the files, never through a link, and whatever else stands at a name that the change uses is moved aside,
/// its content kept. In the same change, each file of `backups` that exists keeps its content as it stood
/// at its `BackupPath`. The backups are made all or none, so that they always come from one moment; the
/// answer is why they could not be made, or nothing. Throws `FileError`.
std::optional<std::string> ReplaceFiles(std::span<const FileDraft> files,
                                        std::span<const std::string> backups = {});
void ReplaceFile(const std::string& path, std::string_view content);

/// A name beside the path that nothing has: it ends in `suffix`, and perhaps a number.
std::string FreeNameBeside(const std::string& path, const std::string& suffix);
/// Moves whatever has the name, a folder even, to a free name beside it, and answers that name. Throws
/// `FileError`.
std::string MoveAside(const std::string& path, const std::string& suffix);

/// Completes a replacement that a crash interrupted after it was decided, and removes the drafts of one that
/// it interrupted before, for files of the folder with those names. Throws `FileError`.
void FinishReplacing(const std::string& folder, std::span<const char* const> names);

}  // namespace engine
