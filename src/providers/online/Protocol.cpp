/*
 * Turns a refusal into a status and a JSON body, from which the client rebuilds the error.
 */
#include "providers/online/Protocol.h"

#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

namespace liftora::protocol {

Response Refusal::ToResponse() const
{
    // Each code needs a row, as `at` throws for a missing one; Taken, for example, gives 409.
    static const std::map<Code, int> statuses{{Code::Unknown, 500}, {Code::ConnectionError, 503},
        {Code::InvalidRequest, 400}, {Code::NotAuthorised, 401}, {Code::NotFound, 404}, {Code::Taken, 409},
        {Code::TooLarge, 413}};
    const std::string name = engine::OnlineError{code}.CodeName();
    return {statuses.at(code), engine::WriteJson({{"error", name}, {"code", int(code)}, {"message", what()}})};
}

} // namespace liftora::protocol
