#pragma once

#include "desktop/Screenshot.h"
#include "driver/Bot.h"
#include "driver/Driver.h"
#include "engine/storage/Json.h"

namespace liftora {

/// Turns lines of text into the driver's commands, and their results into JSON.
class Shell {
public:
    explicit Shell(DriverOptions options);

    /// Never throws: a bad command is answered with its error.
    std::string Answer(const std::string& line);
    bool HasQuit() const { return hasQuit; }
    /// After a quit that could not store the progress.
    bool HasLostProgress() const { return hasLostProgress; }

private:
    void Run(std::string_view command, std::string_view arguments, Json& answer);
    void Look(Json& answer) const;
    void Shoot(const std::string& pngPath, Json& answer);

    Driver game;
    Bot bot{game};
    std::optional<Screenshot> screenshot; ///< Made for the first shot: nothing else needs OpenGL.
    bool hasQuit = false;
    bool hasLostProgress = false;
};

/// Reads a JSON object of preferences: a whole number is an int, any other a float, a string a text.
std::map<std::string, Preferences::Value> ReadPreferencesFile(const std::string& path);

} // namespace liftora
