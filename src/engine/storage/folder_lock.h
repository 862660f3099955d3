#pragma once

#include <memory>
#include <string>

namespace engine {

/// Makes the folder if it is missing, and answers why it cannot hold the game's files, or nothing.
std::string FolderProblem(const std::string& folder);

/// Keeps other processes from using a data folder while it lives. Within one process, every lock of a folder
/// shares one hold. The system drops the hold when the process ends, however it ends, so a killed game
/// blocks no later start. Main thread only.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws `FatalError` when another process holds it or when it
    /// cannot hold files.
    explicit FolderLock(const std::string& folder);

private:
    struct Hold;
    std::shared_ptr<const Hold> hold_;
};

}  // namespace engine
