/*
 * Registers an implementation for each service interface that the game uses: telemetry, ads,
 * notifications, remote values and the online service. InstallProviders does them all and ends
 * with InstallOnlineService, which can also be called by itself to set up the online service
 * alone.
 */
#include "providers/Providers.h"

#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "engine/storage/Assets.h"
#include "providers/ads/HouseAds.h"
#include "providers/notifications/FileNotifications.h"
#include "providers/online/HttpTransport.h"
#include "providers/online/LocalTransport.h"
#include "providers/online/OnlineClient.h"
#include "providers/telemetry/FileRemoteConfig.h"
#include "providers/telemetry/LocalTelemetry.h"

namespace liftora {

using namespace engine;

namespace {

// The order matters: the shipped file comes first, and the optional one is laid over it.
std::vector<std::string> RemoteValueFiles(const Application& application, const ProviderOptions& options)
{
    const std::string served = Setting("remoteValuesFile");
    // A path that starts with a slash is used as it stands; "values.json" would become the asset
    // folder's "/values.json".
    std::vector<std::string> files{served.starts_with('/') ? served : application.AssetFolder() + "/" + served};
    if (!options.remoteFile.empty())
        files.push_back(options.remoteFile);
    return files;
}

} // namespace

void InstallProviders(Application& application, const ProviderOptions& options)
{
    ThisDevice().isOnline = !options.offline;
    InstallLocalTelemetry(application, options);
    application.Provide<AdMediation>(std::make_shared<HouseAds>());
    application.Provide<Notifications>(std::make_shared<FileNotifications>(application.DataFolder()));
    application.Provide<RemoteConfig>(std::make_shared<FileRemoteConfig>(RemoteValueFiles(application, options)));
    InstallOnlineService(application, options);
}

void InstallOnlineService(Application& application, const ProviderOptions& options)
{
    const std::string& folder = application.DataFolder();
    // An empty data folder gives the local backend an empty path instead of "/backend.db", which
    // would point at the root.
    const auto transport = options.backendUrl.empty()
        ? std::make_shared<LocalTransport>(folder.empty() ? "" : folder + "/backend.db", Service<Clock>())
        : MakeHttpTransport(options.backendUrl);
    application.Provide<OnlineService>(std::make_shared<OnlineClient>(transport));
}

} // namespace liftora
