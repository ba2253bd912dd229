// The input is requests, one a line: an operation, a space and a body. A line that starts with "!" goes without a
// token.

#include "Session.h"

#include "providers/backend/Backend.h"

#include <nlohmann/json.hpp>

#include <sstream>

using namespace liftora;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Comes first, since a Log::Fault below only ends the run once this sink is in place.
    AbortOnFaults();
    OfferSeed(R"(register {"email":"a@b.example","password":"secret-1","userName":"someone"}
login-with-email {"email":"a@b.example","password":"secret-1"}
login-with-id {"customId":"another-device","create":true})");
    OfferSeed(R"(set-display-name {"name":"Somebody"}
set-avatar-url {"url":"https://a.example/b"}
set-record {"key":"DATA","value":"{}","public":true}
!get-records {"accountId":"@"}
get-records {"accountId":"@"})");
    // A start of 2147483647 is the largest 32-bit int, so adding the count of 100 to it in that
    // type would overflow.
    OfferSeed(R"(set-statistic {"statistic":"WEEKLY CASH EARN","value":2147483647}
get-board {"statistic":"WEEKLY CASH EARN","start":2147483647,"count":100}
get-board-around {"statistic":"WEEKLY CASH EARN","accountId":"@","count":100})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const SystemClock clock;
    Backend backend("", clock, secrets::Cost::Cheap);
    // This log-in comes before the input's lines, which borrow its token and its account id.
    const Json login
        = ParseJson(backend.Handle({"login-with-id", "", R"({"customId":"a-device","create":true})"}).body);

    std::istringstream lines(std::string(data, size));
    // The operation runs to the first space and the body to the end of the line. A line without a
    // space does not end its operation there: reading goes on into the next line. Input with no
    // space left ends the loop, since no body follows.
    for (std::string operation, body; std::getline(lines, operation, ' ') && std::getline(lines, body);) {
        const bool hasToken = !operation.starts_with('!');
        // Stands in for an id that the input cannot know. Only the first "@" is replaced, and `own
        // + 1` steps past the opening quote so that both quotes stay.
        if (const std::size_t own = body.find("\"@\""); own != std::string::npos)
            body.replace(own + 1, 1, login["accountId"].get<std::string>());
        const protocol::Response response
            = backend.Handle({operation.substr(hasToken ? 0 : 1), hasToken ? login["token"] : "", body});

        const Json answer = ParseJson(response.body);
        const bool isAccepted = response.status == protocol::Ok;
        // An answer has to be an object that holds "error" exactly when the status is not Ok. A
        // status of 500 or more is a fault even with a well-formed error.
        if (!answer.is_object() || answer.contains("error") == isAccepted || response.status >= 500)
            Log::Fault("status {} with {}", response.status, response.body);
        // Without a token only registering and the operations that start with "login" may succeed.
        if (isAccepted && !hasToken && !operation.starts_with("!login") && operation != "!register")
            Log::Fault("{} was accepted without a token", operation);
    }
    return 0;
}
