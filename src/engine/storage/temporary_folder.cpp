/*
 * Has `mkdtemp` fill in the X's of the path in place, so each folder gets a name of its own, and
 * deletes the whole tree at the end.
 */
#include "engine/storage/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::error_code ignored;
    path_ = std::filesystem::temp_directory_path(ignored) / "tallyrun-XXXXXX";
    if (!mkdtemp(path_.data())) throw FatalError("Cannot make a temporary folder in " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
