#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ambient.h"
#include "engine/base/json.h"

namespace engine {

struct FileDraft;

/// JSON values by key, kept in one file of a `Storage`. A file that cannot be read is set aside, never
/// overwritten, and the backup is loaded.
class Store {
public:
    /// An empty path keeps the values in memory only.
    explicit Store(std::string path);

    /// Null when nothing is stored under the key.
    const Json* Find(std::string_view key) const { return values_.Find(key); }
    void Set(std::string_view key, Json value);

    /// Keeps the file as loaded under another name, because some of it cannot be used and is about to be
    /// overwritten. Once a load; the file is then no longer fit to be the backup.
    void KeepOriginal();
    /// Whether `KeepOriginal` was called.
    bool IsDamaged() const { return isDamaged_; }

private:
    friend class Storage;

    /// Sets the file aside when it is there but cannot be read.
    bool Load(const std::string& path);
    bool IsDue() const { return changed_ && !path_.empty() && !mustNotWrite_; }
    FileDraft Draft() const;
    void NoteWritten();

    std::string path_;
    Json values_{Json::Object{}};
    bool changed_ = false;
    /// The file on disk could be read and used, so it is fit to become the backup.
    bool fileIsGood_ = false;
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

/// The save file and the preferences of a data folder. Everything set in a frame reaches the disk as one
/// atomic, synced change of both files, and nothing is written when nothing changed. The last good file of
/// each is kept as a backup. A change that a crash interrupted is completed or undone, and its drafts are
/// removed, before the files are loaded.
class Storage {
public:
    /// An empty folder keeps everything in memory only.
    explicit Storage(const std::string& folder);
    /// Makes a last attempt to write what has changed.
    ~Storage();

    /// Writes what changed. A failed write is logged once, and tried again by a later call.
    void Flush();

    SaveFile saveFile;
    Preferences preferences;

private:
    bool isFailing_ = false;
    int flushesUntilRetry_ = 0;
};

}  // namespace engine
