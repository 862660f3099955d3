#pragma once

#include <string>

namespace engine {

/// A new, empty folder that is removed again, with all it holds. Throws `FatalError` when it cannot be made.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine
