#include "engine/storage/store.h"

#include <algorithm>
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

std::string FreeNameBeside(const std::string& path) {
    std::string aside = path + ".unreadable";
    for (int number = 2; Exists(aside); ++number) aside = Format("{}.unreadable-{}", path, number);
    return aside;
}

/// Moves the file to a name that nothing else has. Answers whether it could.
bool SetAside(const std::string& path, const std::string& reason) {
    const std::string aside = FreeNameBeside(path);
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

/// Completes or undoes a change that a crash interrupted, before anything is loaded.
const std::string& Recovered(const std::string& folder) {
    if (folder.empty()) return folder;
    try {
        FinishReplacing(folder, kNames);
    } catch (const FileError& failure) {
        LogWarning("{} cannot be tidied up after an interrupted save ({}).", folder, failure.what());
    }
    return folder;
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
    FileContent file = ReadFile(path);
    if (!file.bytes && file.problem.empty()) return false;
    if (file.bytes) {
        std::optional<Json> values = Json::Parse(*file.bytes);
        if (values && values->AsObject()) {
            values_ = std::move(*values);
            return true;
        }
        file.problem = "it does not hold a JSON object";
    }
    if (!SetAside(path, file.problem)) mustNotWrite_ = true;
    return false;
}

void Store::Set(std::string_view key, Json value) {
    const Json* stored = Find(key);
    if (stored && *stored == value) return;
    values_.Set(key, std::move(value));
    changed_ = true;
}

void Store::KeepOriginal() {
    isDamaged_ = true;
    if (!std::exchange(fileIsGood_, false)) return;  // Nothing of it was loaded, or it is kept already.
    const std::string aside = FreeNameBeside(path_);
    try {
        LinkOrCopy(path_, aside);
        LogWarning("{} holds values that cannot be used; it is kept as {}.", path_, aside);
    } catch (const FileError& failure) {
        LogWarning(
            "{} holds values that cannot be used, and cannot be kept ({}), so nothing will be saved to it.",
            path_, failure.code().message());
        mustNotWrite_ = true;
    }
}

FileDraft Store::Draft() const {
    return {path_, values_.Dump(2) + "\n", fileIsGood_};
}

void Store::NoteWritten() {
    changed_ = false;
    fileIsGood_ = true;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = Find(key);
    return value && value->AsString() ? *value->AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = Find(key);
    return value && value->AsInteger() ? Saturate<int>(*value->AsInteger()) : fallback;
}

Storage::Storage(const std::string& folder)
    : saveFile(PathIn(Recovered(folder), kSaveName)), preferences(PathIn(folder, kPreferencesName)) {}

Storage::~Storage() {
    flushesUntilRetry_ = 0;
    Flush();
}

void Storage::Flush() {
    Store* const stores[] = {&saveFile, &preferences};
    if (std::ranges::none_of(stores, &Store::IsDue)) return;
    if (flushesUntilRetry_ > 0) {
        --flushesUntilRetry_;
        return;
    }
    std::vector<FileDraft> drafts;
    for (const Store* store : stores) {
        if (store->IsDue()) drafts.push_back(store->Draft());
    }
    try {
        ReplaceFiles(drafts);
        for (Store* store : stores) {
            if (store->IsDue()) store->NoteWritten();
        }
        isFailing_ = false;
    } catch (const FileError& failure) {
        if (!std::exchange(isFailing_, true)) {
            LogWarning("{} cannot be written ({}); the game plays on and keeps trying.", failure.Path(),
                       failure.code().message());
        }
        flushesUntilRetry_ = kFlushesBetweenRetries;
    }
}

}  // namespace engine
