/*
 * Checks that a folder can take files and locks it against other processes. The first lock opens
 * the folder and takes flock on that descriptor; later ones in the process find the same hold
 * through a static map. The map has weak pointers only, so the last lock to go closes the
 * descriptor, which frees the folder.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace engine {

namespace fs = std::filesystem;

struct FolderLock::Hold {
    explicit Hold(int folder) : descriptor(folder) {}
    Hold(const Hold&) = delete;
    ~Hold() { close(descriptor); }

    int descriptor;
};

std::string FolderProblem(const std::string& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (!fs::is_directory(folder, failure)) {
        return Format("{} is not a folder{}", folder, failure ? " (" + failure.message() + ")" : "");
    }
    // Making, renaming or removing an entry needs both write and search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        return Format("{} cannot be written ({})", folder, std::strerror(errno));
    }
    return "";
}

FolderLock::FolderLock(const std::string& folder) {
    if (const std::string problem = FolderProblem(folder); !problem.empty()) throw FatalError(problem + ".");
    static std::map<std::string, std::weak_ptr<const Hold>> holds;
    std::error_code ignored;
    const fs::path canonical = fs::canonical(folder, ignored);
    // By canonical path, so that saves and ./saves share one entry: a second open would conflict
    // with the process's own flock.
    std::weak_ptr<const Hold>& shared = holds[canonical.empty() ? folder : canonical.string()];
    hold_ = shared.lock();
    if (hold_) return;
    // The folder itself is locked: a file made for the purpose could be a link planted by another.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw FatalError(Format("{} cannot be opened ({}).", folder, std::strerror(errno)));
    // Owned before the lock is tried, so that a throw below closes the descriptor.
    auto hold = std::make_shared<const Hold>(descriptor);
    if (flock(hold->descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) throw FatalError(Format("{} is in use by another game.", folder));
        LogWarning("{} cannot be locked ({}); do not play another game on it meanwhile.", folder,
                   std::strerror(errno));
    }
    shared = hold_ = std::move(hold);
}

}  // namespace engine
