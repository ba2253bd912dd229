#pragma once

#include "engine/device/OnlineService.h"

#include <stdexcept>

/// What passes between the game and its backend. Over HTTP a request is "POST /v1/<operation>" with a JSON body and
/// the header "Authorization: Bearer <token>"; inside the game the same is handed over directly.
namespace liftora::protocol {

inline constexpr const char* PathPrefix = "/v1/";
inline constexpr const char* BearerPrefix = "Bearer ";
inline constexpr std::size_t LargestRequest = 32'000; ///< Bytes.
inline constexpr std::size_t LargestResponse = 4'000'000;
inline constexpr int Ok = 200;

struct Request {
    std::string operation;
    std::string token;
    std::string body;
};

/// Any status but `Ok` comes with the body {"error": name, "code": number, "message": text}.
struct Response {
    int status = Ok;
    std::string body;
};

/// Thrown to answer a request with an error.
struct Refusal : std::runtime_error {
    using Code = engine::OnlineError::Code;

    Refusal(Code code, const std::string& message)
        : std::runtime_error(message)
        , code(code)
    {
    }

    Response ToResponse() const;

    Code code;
};

/// Carries requests to a backend, one at a time, on a worker.
class Transport {
public:
    virtual ~Transport() = default;

    /// Blocks. Throws when the backend cannot be reached.
    virtual Response Send(const Request& request) = 0;
    /// From another thread: ends the `Send` in hand.
    virtual void Abort() { }
};

} // namespace liftora::protocol
