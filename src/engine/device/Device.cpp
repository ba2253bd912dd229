/*
 * Checks a link against a fixed list of schemes before handing it to the overridable
 * `OpenCheckedUrl`, and looks up the provided `Device`.
 */
#include "engine/device/Device.h"

#include "engine/core/Application.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void Device::OpenUrl(std::string_view url)
{
    static constexpr std::string_view Allowed[] = {"http://", "https://", "mailto:", "market://"};
    const bool allowed = std::ranges::any_of(Allowed, [url](auto scheme) { return url.starts_with(scheme); });
    // Taken as unsigned, since bytes of UTF-8 text above 127 would be negative in a signed `char`
    // and count as controls.
    const bool hasControls = std::ranges::any_of(url, [](unsigned char character) { return character < ' '; });
    if (!allowed || hasControls)
        throw std::invalid_argument("only http, https, mailto and market links can be opened");
    OpenCheckedUrl(std::string(url));
}

Device& ThisDevice()
{
    return Service<Device>();
}

} // namespace engine
