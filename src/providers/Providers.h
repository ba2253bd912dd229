#pragma once

#include "engine/device/Analytics.h"

#include <string>

namespace engine {
class Application;
} // namespace engine

namespace liftora {

struct ProviderOptions {
    bool offline = false; ///< Every outside service fails.
    std::string remoteFile; ///< A JSON object of remote values, served over the shipped ones.
    std::string backendUrl; ///< Empty runs the backend inside the game.
    std::function<void(const engine::AnalyticsEvent&)> onAnalyticsEvent; ///< Optional; hears each event that is kept.
};

/// Puts something behind each of the engine's service interfaces.
void InstallProviders(engine::Application& application, const ProviderOptions& options);

/// Only the accounts and the leaderboard. Throws when the backend's address is malformed.
void InstallOnlineService(engine::Application& application, const ProviderOptions& options);

} // namespace liftora
