#include "providers/Providers.h"

#include "engine/core/Application.h"
#include "engine/device/Device.h"

namespace liftora {

using namespace engine;

void InstallProviders(Application& application, const ProviderOptions& options)
{
    static_cast<void>(application);
    ThisDevice().isOnline = !options.offline;
}

} // namespace liftora
