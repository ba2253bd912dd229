/*
 * Makes a uniquely named folder and deletes it with its contents on destruction.
 */
#include "driver/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace liftora {

TemporaryFolder::TemporaryFolder()
    : path(std::filesystem::temp_directory_path() / "liftora-XXXXXX")
{
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace liftora
