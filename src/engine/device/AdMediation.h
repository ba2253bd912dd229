#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <array>
#include <string>

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

/// The ad that a notification is about.
struct AdInfo {
    std::string adUnit;
    std::string format; ///< The service's own word for it.
    std::string network;
    std::string placement;
    double revenue = 0; ///< US dollars.
};

/// Loads and shows advertisements. Every notification comes on the main thread, and never from within a call.
class AdMediation {
public:
    struct Notifications {
        Signal<const AdInfo&> loaded, loadFailed, displayed, displayFailed, clicked, hidden, rewardReceived,
            revenuePaid;
    };

    virtual ~AdMediation() = default;

    Signal<> initialized;

    Notifications& On(AdFormat format) { return notifications.at(int(format)); }

    virtual void Initialize(const std::string& applicationKey, const std::string& userId, bool hasConsent) = 0;
    virtual bool IsInitialized() const = 0;

    // For the full-screen formats. Showing an ad uses it up.
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnit, const std::string& placement = {}) = 0;

    /// At the bottom centre of the screen, over every scene.
    virtual void ShowBanner(const std::string& adUnit, Color background) = 0;
    virtual void DestroyBanner() = 0;

private:
    std::array<Notifications, 4> notifications;
};

} // namespace engine
