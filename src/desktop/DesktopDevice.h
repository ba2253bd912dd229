#pragma once

#include "engine/device/Device.h"

namespace engine {

/// The computer that the window is on.
class DesktopDevice final : public Device {
public:
    /// Needs a current context, to name the graphics card.
    DesktopDevice();

private:
    void OpenCheckedUrl(const std::string& url) override;
};

} // namespace engine
