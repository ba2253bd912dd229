#include "providers/Providers.h"

#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "engine/storage/Assets.h"
#include "providers/ads/HouseAds.h"
#include "providers/notifications/FileNotifications.h"
#include "providers/telemetry/FileRemoteConfig.h"
#include "providers/telemetry/LocalTelemetry.h"

namespace liftora {

using namespace engine;

namespace {

std::vector<std::string> RemoteValueFiles(const Application& application, const ProviderOptions& options)
{
    const std::string served = Setting("remoteValuesFile");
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
}

} // namespace liftora
