/*
 * Keeps two JSON files of one folder in memory and writes them back as one change. Construction
 * locks the folder, finishes an interrupted replacement and loads both files; if either must fall
 * back on its backup, both do, so that they match. Lookups record which keys are in use, and
 * setting a value only marks its store as changed. Flush drafts the stores that are due, hands
 * them to ReplaceFiles together, and after a failure lets some calls pass before it tries again.
 */
#include "engine/storage/store.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// About a second, at one flush a frame.
constexpr int kFlushesBetweenRetries = 60;
constexpr const char* kSaveName = "save.json";
constexpr const char* kPreferencesName = "prefs.json";
constexpr const char* kNames[] = {kSaveName, kPreferencesName};
constexpr const char* kUnreadable = "unreadable";

/// Moves the file to a name that nothing else has. Answers whether it could.
bool SetAside(const std::string& path, const std::string& reason) {
    try {
        const std::string aside = MoveAside(path, kUnreadable);
        LogWarning("{} cannot be read ({}); it is kept as {}.", path, reason, aside);
        return true;
    } catch (const FileError& failure) {
        LogWarning("{} cannot be read ({}) nor set aside ({}), so nothing will be saved to it.", path, reason,
                   failure.code().message());
        return false;
    }
}

std::size_t SizeOf(const Json& value) {
    return value.Dump().size();
}

}  // namespace

// Notes each key asked for, found or not, because DropLargestUnused may leave out only keys that
// are not in used_. Set comes through here too, so a key that is written counts as used.
const Json* Store::Find(std::string_view key) const {
    if (std::ranges::find(used_, key) == used_.end()) used_.emplace_back(key);
    return values_.Find(key);
}

void Store::LoadFile() {
    if (path_.empty()) return;
    bool repeatsAKey = false;
    onDisk_ = Load(path_, &repeatsAKey);
    if (!repeatsAKey) return;
    LogWarning("{} holds a key twice, and only its last value is used.", path_);
    KeepOriginal();
}

// Replaces values_ only when the answer is Fit. Content such as [1, 2] parses but is no object, so
// it is Unfit like a file that cannot be read: it is moved aside before a save can replace it, or
// else mustNotWrite_ is set.
Store::OnDisk Store::Load(const std::string& path, bool* repeatsAKey) {
    FileContent file = ReadFile(path);
    if (!file.bytes && file.problem.empty()) return OnDisk::Missing;
    if (file.bytes) {
        std::optional<Json> values = Json::Parse(*file.bytes, nullptr, repeatsAKey);
        if (values && values->AsObject()) {
            values_ = std::move(*values);
            return OnDisk::Fit;
        }
        file.problem = "it does not hold a JSON object";
    }
    if (!SetAside(path, file.problem)) mustNotWrite_ = true;
    return OnDisk::Unfit;
}

bool Store::FallsBack() const {
    if (path_.empty()) return false;
    // A file that was removed by hand comes back from its backup too; a folder at the backup's name is no
    // backup, and is moved aside when the next is made.
    std::error_code ignored;
    const bool hasBackup = fs::is_regular_file(fs::symlink_status(BackupPath(path_), ignored));
    // Missing with no backup is a first start, which must not send the other store back to its
    // backup.
    return onDisk_ == OnDisk::Unfit || (onDisk_ == OnDisk::Missing && hasBackup);
}

void Store::LoadBackup() {
    if (path_.empty()) return;
    if (onDisk_ == OnDisk::Fit) {
        // Newer than the other file's backup: kept, but not loaded beside it.
        try {
            const std::string aside = MoveAside(path_, "unpaired");
            LogWarning("{} is kept as {}, so that both files come back from one moment.", path_, aside);
        } catch (const FileError& failure) {
            LogWarning("{} cannot be set aside ({}), so nothing will be saved to it.", path_,
                       failure.code().message());
            mustNotWrite_ = true;
        }
    }
    // Cleared first, because Load leaves values_ alone when the backup is missing or unfit, and
    // the values of the unpaired file would stay.
    values_ = Json::Object{};
    if (Load(BackupPath(path_)) == OnDisk::Fit) LogWarning("Loaded the backup {}.", BackupPath(path_));
    // This tells of the file, not of its backup: nothing at path_ is loaded now, so KeepOriginal
    // has nothing to keep, and the values in memory have yet to be written there.
    onDisk_ = OnDisk::Unfit;
    changed_ = true;
}

void Store::Set(std::string_view key, Json value) {
    const Json* stored = Find(key);
    // Setting 5 over a stored 5 is no change, so it does not mark the store.
    if (stored && *stored == value) return;
    values_.Set(key, std::move(value));
    changed_ = true;
}

// Keeps the file at most once for each time it was loaded or written: the exchange leaves Unfit,
// and later calls return early until NoteWritten makes it Fit again.
void Store::KeepOriginal() {
    isDamaged_ = true;
    // Nothing of it was loaded, or it is kept already.
    if (std::exchange(onDisk_, OnDisk::Unfit) != OnDisk::Fit) return;
    const std::string aside = FreeNameBeside(path_, kUnreadable);
    try {
        // A second name rather than a move: path_ stays in place until a save replaces it, and the
        // old content lives on under the other name.
        LinkOrCopy(path_, aside);
        LogWarning("{} holds values that cannot be used; it is kept as {}.", path_, aside);
    } catch (const FileError& failure) {
        LogWarning(
            "{} holds values that cannot be used, and cannot be kept ({}), so nothing will be saved to it.",
            path_, failure.code().message());
        mustNotWrite_ = true;
    }
}

// Keeps the file within what ReadFile accepts, or the next start could not load it. With the limit
// at 1,048,576 bytes, a store of 1,200,000 indented and 900,000 compact is written compact and
// loses nothing. Beyond that, each round drops one unused member, so the loop ends with a fit or
// with EFBIG.
FileDraft Store::Draft() {
    std::string content = values_.Dump(2) + "\n";
    while (content.size() > kLargestFile) {
        content = values_.Dump() + "\n";
        if (content.size() <= kLargestFile) break;
        if (!DropLargestUnused()) throw FileError(EFBIG, path_);
    }
    return {path_, std::move(content)};
}

bool Store::DropLargestUnused() {
    Json::Object members = *values_.AsObject();
    const auto unused = [&](const auto& member) {
        return std::ranges::find(used_, member.first) == used_.end();
    };
    auto largest = members.end();
    std::size_t largestSize = 0;
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (!unused(*member)) continue;
        const std::size_t size = SizeOf(member->second);
        // The first of equals stays: of unused sizes 40, 90 and 90, the second member is chosen.
        if (largest != members.end() && size <= largestSize) continue;
        largest = member;
        largestSize = size;
    }
    if (largest == members.end()) return false;
    KeepOriginal();
    LogWarning("{} would be larger than {} KiB, so {}, which this game does not use, is left out of it.",
               path_, kLargestFile / 1024, largest->first);
    // Last, since the warning above still reads the name through this iterator.
    members.erase(largest);
    values_ = std::move(members);
    return true;
}

void Store::NoteWritten() {
    changed_ = false;
    onDisk_ = OnDisk::Fit;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    // A value of another type gives the fallback too, and stays stored as it is.
    const Json* value = Find(key);
    return value && value->AsString() ? *value->AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = Find(key);
    return value && value->AsInteger() ? Saturate<int>(*value->AsInteger()) : fallback;
}

Storage::Storage(const std::string& folder)
    : saveFile(PathIn(folder, kSaveName)), preferences(PathIn(folder, kPreferencesName)) {
    if (folder.empty()) return;
    // The lock comes before the recovery, which renames and removes drafts that could belong to
    // another process's save. The recovery comes before loading, as it may put newer files in
    // place.
    lock_.emplace(folder);
    RecoverInterruptedChange(folder);
    LoadFromOneMoment();
}

Storage::~Storage() {
    // Skips any wait that is left, as this is the last chance to write.
    flushesUntilRetry_ = 0;
    Flush();
}

void Storage::RecoverInterruptedChange(const std::string& folder) {
    try {
        FinishReplacing(folder, kNames);
    } catch (const FileError& failure) {
        LogWarning("{} cannot be tidied up after an interrupted save ({}).", folder, failure.what());
    }
}

void Storage::LoadFromOneMoment() {
    Store* const stores[] = {&saveFile, &preferences};
    // Both are loaded before either is judged, since one store's state decides for the two.
    for (Store* store : stores) store->LoadFile();
    if (std::ranges::none_of(stores, &Store::FallsBack)) return;
    for (Store* store : stores) store->LoadBackup();
}

void Storage::Flush() {
    Store* const stores[] = {&saveFile, &preferences};
    if (std::ranges::none_of(stores, &Store::IsDue)) return;
    // After a failure, the next 60 calls that find a store due only count down, and the 61st tries
    // again.
    if (flushesUntilRetry_ > 0) {
        --flushesUntilRetry_;
        return;
    }
    try {
        std::vector<FileDraft> drafts;
        for (Store* store : stores) {
            if (store->IsDue()) drafts.push_back(store->Draft());
        }
        std::vector<std::string> backups;
        // Both files are backed up even when one is due, so that the backups stay a pair from one
        // moment.
        if (std::ranges::all_of(stores, &Store::MayBeBackedUp)) {
            for (const Store* store : stores) backups.push_back(store->path_);
        }
        const std::optional<std::string> backupProblem = ReplaceFiles(drafts, backups);
        if (backupProblem && !std::exchange(backupIsFailing_, true))
            LogWarning("No backup can be made ({}); the game saves without one.", *backupProblem);
        if (!backupProblem) backupIsFailing_ = false;
        // A throw above skips this, so the stores stay changed and are drafted anew at the next
        // try.
        for (Store* store : stores) {
            if (store->IsDue()) store->NoteWritten();
        }
        isFailing_ = false;
    } catch (const FileError& failure) {
        // Warns once for a run of failures; a write that succeeds clears the flag.
        if (!std::exchange(isFailing_, true)) {
            LogWarning("{} cannot be written ({}); the game plays on and keeps trying.", failure.Path(),
                       failure.code().message());
        }
        flushesUntilRetry_ = kFlushesBetweenRetries;
    }
}

}  // namespace engine
