#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Names the files of a replacement of several once all their drafts are written; while it exists, those
/// drafts are due to take the files' places.
constexpr const char* kDecisionName = "commit.json";
constexpr std::size_t kReadBlock = 64 * 1024;
/// Made afresh, so that nothing planted at the name, a link least of all, receives what is written.
constexpr int kFresh = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

void Check(bool succeeded, const std::string& path) {
    if (!succeeded) throw FileError(errno, path);
}

std::string DraftPath(const std::string& path) {
    return path + ".new";
}

class Descriptor {
public:
    /// Takes over what `open` answered for the path.
    Descriptor(std::string path, int number) : path_(std::move(path)), number_(number) {
        Check(number_ >= 0, path);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(number_); }

    struct stat Status() const {
        struct stat status {};
        Check(fstat(number_, &status) == 0, path_);
        return status;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number_, bytes.data(), bytes.size());
            Check(written >= 0 || errno == EINTR, path_);
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    /// Stops once it has more than `largest` bytes.
    std::string Read(std::size_t largest) const {
        std::string bytes;
        std::size_t size = 0;
        while (size <= largest) {
            bytes.resize(size + kReadBlock);
            const ssize_t count = read(number_, bytes.data() + size, kReadBlock);
            Check(count >= 0 || errno == EINTR, path_);
            if (count == 0) break;
            if (count > 0) size += static_cast<std::size_t>(count);
        }
        bytes.resize(size);
        return bytes;
    }

    void Sync() const { Check(fsync(number_) == 0, path_); }

private:
    std::string path_;
    int number_;
};

/// A folder, say, that someone left where the game keeps a file: it cannot be removed, so it is kept.
bool IsInTheWay(int error) {
    return error == EISDIR || error == EPERM || error == ENOTEMPTY || error == EEXIST;
}

void MoveOutOfTheWay(const std::string& path) {
    const std::string aside = MoveAside(path, "stray");
    LogWarning("{} was in the way of saving; it is kept as {}.", path, aside);
}

/// Removes what has the name, a link perhaps, without following it; what cannot be removed is moved aside.
void Discard(const std::string& path) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return;
    if (!IsInTheWay(errno)) throw FileError(errno, path);
    MoveOutOfTheWay(path);
}

/// Makes the file with `make`, which fails when something has the name; if so, once more after discarding
/// that.
template <class Make>
int Afresh(const std::string& path, Make make) {
    int result = make();
    if (result >= 0 || errno != EEXIST) return result;
    Discard(path);
    return make();
}

void WriteFresh(const std::string& path, std::string_view content) {
    try {
        const Descriptor file(path, Afresh(path, [&] { return open(path.c_str(), kFresh, 0644); }));
        file.Write(content);
        file.Sync();
    } catch (const FileError&) {
        unlink(path.c_str());
        throw;
    }
}

/// Writes a fresh file with another's content; throws `unreadable` when that cannot be read.
void CopyInto(const std::string& from, const std::string& to, const FileError& unreadable) {
    const FileContent content = ReadFile(from);
    if (!content.bytes) throw unreadable;
    WriteFresh(to, *content.bytes);
}

/// Writes the draft of the file at `path`; a failure names the file.
void WriteDraft(const std::string& path, std::string_view content) try {
    WriteFresh(DraftPath(path), content);
} catch (const FileError& failure) {
    throw FileError(failure.code().value(), path);
}

void Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) == 0) return;
    Check(IsInTheWay(errno), to);
    MoveOutOfTheWay(to);
    Check(rename(from.c_str(), to.c_str()) == 0, to);
}

void SyncFolder(const std::string& folder) {
    Descriptor(folder, open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).Sync();
}

std::string FolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

bool IsAmong(std::span<const FileDraft> files, const std::string& path) {
    return std::ranges::any_of(files, [&](const FileDraft& file) { return file.path == path; });
}

/// Drafts the backups of the files that exist, and adds their names to those of the change. A file that
/// the change replaces keeps its old content under a second name; any other is copied, so that damage done
/// to it in place later cannot reach its backup. A backup that cannot be made must not stop a save: then
/// none is made.
std::optional<std::string> DraftBackups(std::span<const std::string> backups,
                                        std::span<const FileDraft> files, std::vector<std::string>& names) {
    std::vector<std::string> drafted;  // The backups' paths.
    try {
        for (const std::string& path : backups) {
            if (!Exists(path)) continue;
            drafted.push_back(BackupPath(path));
            if (IsAmong(files, path)) {
                LinkOrCopy(path, DraftPath(drafted.back()));
            } else {
                CopyInto(path, DraftPath(drafted.back()), FileError(EIO, path));
            }
        }
    } catch (const FileError& failure) {
        for (const std::string& backup : drafted) unlink(DraftPath(backup).c_str());
        return Format("{}: {}", failure.Path(), failure.code().message());
    }
    for (const std::string& backup : drafted) names.push_back(fs::path(backup).filename());
    return std::nullopt;
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

/// Puts in place the drafts that a decision names, then drops the decision.
void CarryOut(const std::string& folder, const std::string& decision) {
    const std::optional<Json> names = Json::Parse(ReadFile(decision).bytes.value_or(""));
    const Json::Array* list = names ? names->AsArray() : nullptr;
    if (!list) LogWarning("{} cannot be read, so the change it names is dropped.", decision);
    for (const Json& name : list ? *list : Json::Array{}) {
        const std::string* text = name.AsString();
        if (!text || !IsPlainName(*text)) continue;
        const std::string path = folder + "/" + *text;
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(DraftPath(path), ignored))) Rename(DraftPath(path), path);
    }
    SyncFolder(folder);
    Discard(decision);
    SyncFolder(folder);
}

void RemoveIfThere(const std::string& path) {
    if (!Exists(path)) return;
    Discard(path);
    Log("Removed the unfinished draft {}.", path);
}

/// The one rename that decides: before it, the old files stand; after it, the drafts are due to replace
/// them. The drafts' names reach the disk first, or a power cut could leave a decision naming none.
void Decide(const std::string& folder, const std::string& decision, const std::vector<std::string>& names) {
    Json::Array list(names.begin(), names.end());
    WriteDraft(decision, Json(std::move(list)).Dump());
    SyncFolder(folder);
    Rename(DraftPath(decision), decision);
    SyncFolder(folder);
}

}  // namespace

FileError::FileError(int error, std::string path)
    : std::system_error(error, std::generic_category(), path), path_(std::move(path)) {}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::string PathIn(const std::string& folder, const char* fileName) {
    return folder.empty() ? "" : folder + "/" + fileName;
}

std::string BackupPath(const std::string& path) {
    return path + ".bak";
}

FileContent ReadFile(const std::string& path) try {
    // Not blocking, so that a pipe with no writer cannot stop the game.
    const Descriptor file(path, open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const struct stat status = file.Status();
    if (!S_ISREG(status.st_mode)) return {std::nullopt, "it is not a regular file"};
    std::string bytes;
    if (static_cast<std::size_t>(status.st_size) <= kLargestFile) bytes = file.Read(kLargestFile);
    if (bytes.size() > kLargestFile || static_cast<std::size_t>(status.st_size) > kLargestFile)
        return {std::nullopt, Format("it is larger than {} KiB", kLargestFile / 1024)};
    return {std::move(bytes), ""};
} catch (const FileError& error) {
    const bool isMissing =
        error.code() == std::errc::no_such_file_or_directory || error.code() == std::errc::not_a_directory;
    return {std::nullopt, isMissing ? "" : error.code().message()};
}

bool FileWatch::MayHaveChanged() {
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    constexpr std::int64_t kUnsettledNanoseconds = 2 * kNanoseconds;
    const auto nanoseconds = [](const timespec& moment) {
        return moment.tv_sec * kNanoseconds + moment.tv_nsec;
    };
    struct stat status {};
    const bool exists = stat(path_.c_str(), &status) == 0;
    const std::array<std::int64_t, 6> now = {exists,
                                             static_cast<std::int64_t>(status.st_dev),
                                             static_cast<std::int64_t>(status.st_ino),
                                             status.st_size,
                                             nanoseconds(status.st_mtim),
                                             nanoseconds(status.st_ctim)};
    timespec clock{};
    clock_gettime(CLOCK_REALTIME, &clock);
    const bool isRecent = exists && nanoseconds(clock) - nanoseconds(status.st_mtim) < kUnsettledNanoseconds;
    const bool isNew = std::exchange(seen_, now) != now;
    return std::exchange(isFirst_, false) || isNew || isRecent;
}

void LinkOrCopy(const std::string& from, const std::string& to) {
    if (Afresh(to, [&] { return link(from.c_str(), to.c_str()); }) == 0) return;
    CopyInto(from, to, FileError(errno, to));  // Where the file system has no hard links.
}

void AppendToFile(const std::string& path, std::string_view bytes) {
    constexpr int kAppend = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const Descriptor file(path, open(path.c_str(), kAppend, 0644));
    const struct stat status = file.Status();
    if (!S_ISREG(status.st_mode)) throw FileError(EINVAL, path);
    if (status.st_nlink != 1) throw FileError(EMLINK, path);  // A hard link may lead out of the folder.
    file.Write(bytes);
}

std::optional<std::string> ReplaceFiles(std::span<const FileDraft> files,
                                        std::span<const std::string> backups) {
    if (files.empty()) return std::nullopt;
    const std::string folder = FolderOf(files.front().path);
    std::error_code ignored;  // A missing folder shows as the first draft fails.
    fs::create_directories(folder, ignored);
    const std::string decision = folder + "/" + kDecisionName;
    if (Exists(decision)) CarryOut(folder, decision);  // A change that was decided on comes first.

    std::vector<std::string> names;
    for (const FileDraft& file : files) {
        WriteDraft(file.path, file.content);
        names.push_back(fs::path(file.path).filename());
    }
    std::optional<std::string> backupProblem = DraftBackups(backups, files, names);
    const bool together = names.size() > 1;
    if (together) Decide(folder, decision, names);
    for (const std::string& name : names) Rename(DraftPath(folder + "/" + name), folder + "/" + name);
    SyncFolder(folder);
    if (!together) return backupProblem;
    Discard(decision);
    // Before any later draft: a decision that outlived it would put that draft in place too early.
    SyncFolder(folder);
    return backupProblem;
}

void ReplaceFile(const std::string& path, std::string_view content) {
    const FileDraft file{path, std::string(content)};
    ReplaceFiles({&file, 1});
}

std::string FreeNameBeside(const std::string& path, const std::string& suffix) {
    std::string aside = Format("{}.{}", path, suffix);
    for (int number = 2; Exists(aside); ++number) aside = Format("{}.{}-{}", path, suffix, number);
    return aside;
}

std::string MoveAside(const std::string& path, const std::string& suffix) {
    const std::string aside = FreeNameBeside(path, suffix);
    Check(rename(path.c_str(), aside.c_str()) == 0, path);
    return aside;
}

void FinishReplacing(const std::string& folder, std::span<const char* const> names) {
    const std::string decision = folder + "/" + kDecisionName;
    if (Exists(decision)) {
        CarryOut(folder, decision);
        Log("Completed the saving that was interrupted in {}.", folder);
    }
    RemoveIfThere(DraftPath(decision));
    for (const char* name : names) {
        const std::string path = folder + "/" + name;
        RemoveIfThere(DraftPath(path));
        RemoveIfThere(DraftPath(BackupPath(path)));
    }
}

}  // namespace engine
