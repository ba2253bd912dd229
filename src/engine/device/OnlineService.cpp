/*
 * Turns an error code into the text that `Report` puts before the message.
 */
#include "engine/device/OnlineService.h"

namespace engine {

std::string OnlineError::CodeName() const
{
    switch (code) {
    case Code::ConnectionError:
        return "ConnectionError";
    case Code::InvalidRequest:
        return "InvalidRequest";
    case Code::NotAuthorised:
        return "NotAuthorised";
    case Code::NotFound:
        return "NotFound";
    case Code::Taken:
        return "Taken";
    case Code::TooLarge:
        return "TooLarge";
    // Leaves the switch for the shared return, which also covers a number that matches no
    // enumerator.
    case Code::Unknown:
        break;
    }
    return "Unknown";
}

} // namespace engine
