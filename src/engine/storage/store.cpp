#include "engine/storage/store.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// About a second, at one flush a frame.
constexpr int kFlushesBetweenRetries = 60;

std::string BackupPath(const std::string& path) {
    return path + ".bak";
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// Moves the file to a name that nothing else has. Answers whether it could.
bool SetAside(const std::string& path, const std::string& reason) {
    std::string aside = path + ".unreadable";
    for (int number = 2; Exists(aside); ++number) aside = Format("{}.unreadable-{}", path, number);
    std::error_code failure;
    fs::rename(path, aside, failure);
    if (failure) {
        LogWarning("{} cannot be read ({}) nor set aside ({}), so nothing will be saved to it.", path, reason,
                   failure.message());
    } else {
        LogWarning("{} cannot be read ({}); it is kept as {}.", path, reason, aside);
    }
    return !failure;
}

}  // namespace

Store::Store(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    fileIsGood_ = Load(path_);
    if (!fileIsGood_ && Load(BackupPath(path_))) {
        LogWarning("Loaded the backup {}.", BackupPath(path_));
        changed_ = true;
    }
}

bool Store::Load(const std::string& path) {
    if (!Exists(path)) return false;
    std::string reason = "it cannot be opened";
    if (const std::optional<std::string> text = ReadFile(path)) {
        std::optional<Json> values = Json::Parse(*text);
        if (values && values->AsObject()) {
            values_ = std::move(*values);
            return true;
        }
        reason = "it does not hold a JSON object";
    }
    if (!SetAside(path, reason)) mustNotWrite_ = true;
    return false;
}

void Store::Set(std::string_view key, Json value) {
    const Json* stored = Find(key);
    if (stored && *stored == value) return;
    values_.Set(key, std::move(value));
    changed_ = true;
    flushesUntilRetry_ = 0;
}

void Store::Flush() {
    if (!changed_ || path_.empty() || mustNotWrite_ || flushesUntilRetry_-- > 0) return;
    try {
        ReplaceFile(path_, values_.Dump(2) + "\n", fileIsGood_ ? BackupPath(path_) : "");
        changed_ = isFailing_ = false;
        fileIsGood_ = true;
    } catch (const std::system_error& failure) {
        if (!std::exchange(isFailing_, true)) {
            LogWarning("{} cannot be written ({}); the game plays on and keeps trying.", path_,
                       failure.code().message());
        }
        flushesUntilRetry_ = kFlushesBetweenRetries;
    }
}

Store::~Store() {
    flushesUntilRetry_ = 0;
    Flush();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = Find(key);
    return value && value->AsString() ? *value->AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = Find(key);
    return value && value->AsInteger() ? Saturate<int>(*value->AsInteger()) : fallback;
}

}  // namespace engine
