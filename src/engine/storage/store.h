#pragma once

#include <string>
#include <string_view>

#include "engine/base/ambient.h"
#include "engine/base/json.h"

namespace engine {

/// JSON values by key, kept in one file. Everything set in a frame reaches the disk as one atomic, synced
/// replacement, and the last good file is kept as a backup. A file that cannot be read is set aside, never
/// overwritten, and the backup is loaded.
class Store {
public:
    /// An empty path keeps the values in memory only.
    explicit Store(std::string path);
    /// Makes a last attempt to write what has changed.
    ~Store();

    /// Null when nothing is stored under the key.
    const Json* Find(std::string_view key) const { return values_.Find(key); }
    void Set(std::string_view key, Json value);

    /// Writes the file if anything changed. A failed write is logged, and tried again by a later call.
    void Flush();

private:
    /// Sets the file aside when it is there but cannot be read.
    bool Load(const std::string& path);

    std::string path_;
    Json values_{Json::Object{}};
    bool changed_ = false;
    /// The file on disk could be read, so it is fit to become the backup.
    bool fileIsGood_ = false;
    /// An unreadable file could not be set aside, so nothing may be written over it.
    bool mustNotWrite_ = false;
    bool isFailing_ = false;
    int flushesUntilRetry_ = 0;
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

}  // namespace engine
