/*
 * Picks the player's data folder, creates it, and holds an exclusive lock on it for the object's
 * lifetime.
 */
#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

std::string DataFolder::DefaultPath(const std::string& name)
{
    // A relative XDG_DATA_HOME is ignored, as its standard asks. With "/data" and the name "gym"
    // the result is "/data/gym".
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::string(dataHome) + '/' + name;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/" + name;
}

DataFolder::DataFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Without O_CLOEXEC a program started from the game would inherit the descriptor and keep the
    // lock after the game has quit.
    lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) {
        // A failure to create the folder explains more than the failed open that follows from it.
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw std::runtime_error("Cannot use the data folder " + path + ": " + reason);
    }
    // The system lets go of the lock however the process ends, so a crash never leaves the folder held.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(lock);
        throw std::runtime_error("Another copy is already running on " + path);
    }
}

DataFolder::~DataFolder()
{
    close(lock);
}

} // namespace engine
