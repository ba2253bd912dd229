#pragma once

#include <string>

namespace engine {

/// The folder that holds the player's progress, made when missing and kept from a second copy of the game.
class DataFolder {
public:
    /// "<name>" within the user's data home.
    static std::string DefaultPath(const std::string& name);

    /// Throws, with one line for the player, when it cannot be used or another copy holds it.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    int lock = -1;
};

} // namespace engine
