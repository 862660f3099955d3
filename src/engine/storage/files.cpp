#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

void Check(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        Check(number_ >= 0);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(number_); }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number_, bytes.data(), bytes.size());
            Check(written >= 0 || errno == EINTR);
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void Sync() const { Check(fsync(number_) == 0); }

private:
    int number_;
};

}  // namespace

std::string PathIn(const std::string& folder, const char* fileName) {
    return folder.empty() ? "" : folder + "/" + fileName;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void ReplaceFile(const std::string& path, std::string_view content, const std::string& backupPath) {
    const fs::path folder = fs::absolute(path).parent_path();
    const std::string draftPath = path + ".new";
    std::error_code
        ignored;  // A missing folder shows as the draft fails; a missing backup must not stop a save.
    fs::create_directories(folder, ignored);
    {
        const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
        draft.Write(content);
        draft.Sync();
    }
    if (!backupPath.empty()) {
        // A second name for the old file, so that there is no moment without a file at `path`.
        fs::remove(backupPath, ignored);
        if (link(path.c_str(), backupPath.c_str()) != 0) fs::copy_file(path, backupPath, ignored);
    }
    Check(rename(draftPath.c_str(), path.c_str()) == 0);
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace engine
