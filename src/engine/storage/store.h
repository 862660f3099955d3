#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/json.h"
#include "engine/storage/folder_lock.h"

namespace engine {

struct FileDraft;

/// JSON values by key, kept in one file of a `Storage`. A file that cannot be read is set aside, never
/// overwritten, and the backups are loaded. No file is written larger than the reader takes. Main thread
/// only.
class Store {
public:
    /// An empty path keeps the values in memory only. Nothing is loaded until the `Storage` says so.
    explicit Store(std::string path) : path_(std::move(path)) {}

    /// Null when nothing is stored under the key.
    const Json* Find(std::string_view key) const;
    void Set(std::string_view key, Json value);

    /// Keeps the file as loaded under another name, because some of it cannot be used and is about to be
    /// overwritten. Once a load; the file is then no longer fit to be the backup.
    void KeepOriginal();
    /// Whether `KeepOriginal` was called.
    bool IsDamaged() const { return isDamaged_; }

private:
    friend class Storage;

    enum class OnDisk { Missing, Fit, Unfit };

    /// Sets the file aside when it is there but cannot be read.
    OnDisk Load(const std::string& path, bool* repeatsAKey = nullptr);
    void LoadFile();
    /// Whether the file could not be used, while a backup may be there.
    bool FallsBack() const;
    /// Replaces the values with the backup's, setting a usable file aside first.
    void LoadBackup();
    bool IsDue() const { return changed_ && !path_.empty() && !mustNotWrite_; }
    bool MayBeBackedUp() const { return onDisk_ != OnDisk::Unfit && !mustNotWrite_; }
    /// Indented for a reader, unless only a compact one fits; else without the largest members that nothing
    /// asked for, the file as it was kept aside. Throws `FileError` when even that does not fit.
    FileDraft Draft();
    /// Drops the largest member that nothing has asked for. Answers whether there was one.
    bool DropLargestUnused();
    void NoteWritten();

    std::string path_;
    Json values_{Json::Object{}};
    /// The keys that the game has asked for or set, which must never be dropped to make room.
    mutable std::vector<std::string> used_;
    bool changed_ = false;
    /// Whether the file on disk holds values of this store, as loaded or as written, and is fit to become
    /// the backup.
    OnDisk onDisk_ = OnDisk::Missing;
    /// An unreadable file could not be set aside, so nothing may be written over it.
    bool mustNotWrite_ = false;
    bool isDamaged_ = false;
};

/// The player's progress: `save.json`.
class SaveFile : public Store, public Ambient<SaveFile> {
public:
    using Store::Store;
};

/// Small strings and integers: `prefs.json`. A value of the other type reads as absent.
class Preferences : public Store, public Ambient<Preferences> {
public:
    using Store::Store;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
};

/// The save file and the preferences of a data folder, which no other process may use meanwhile. Everything
/// set in a frame reaches the disk as one atomic, synced change of both files, and nothing is written when
/// nothing changed. Each change keeps both files as they stood as the backups, while both are fit to be; when
/// either file cannot be used, both come back from their backups. Main thread only.
class Storage {
public:
    /// An empty folder keeps everything in memory only. Throws `FatalError` when the folder is in use by
    /// another process or cannot hold files.
    explicit Storage(const std::string& folder);
    /// Makes a last attempt to write what has changed.
    ~Storage();

    /// Writes what changed. A failed write is logged once, and tried again by a later call.
    void Flush();

    SaveFile saveFile;
    Preferences preferences;

private:
    /// Completes or undoes a change that a crash interrupted, before anything is loaded.
    static void RecoverInterruptedChange(const std::string& folder);
    void LoadFromOneMoment();

    std::optional<FolderLock> lock_;
    bool isFailing_ = false;
    bool backupIsFailing_ = false;
    int flushesUntilRetry_ = 0;
};

}  // namespace engine
