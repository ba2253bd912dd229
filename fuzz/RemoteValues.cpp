// The input is the file of remote values.

#include "Session.h"

#include "engine/core/Build.h"
#include "engine/storage/Files.h"

#include <regex>

using namespace liftora;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    AbortOnFaults();
    const std::string shipped = ReadFile(DefaultAssetFolder() + "/remote.json").value();
    OfferSeed(shipped);
    // One seed for each awkward value, put in place of all the whole numbers at once: with "null",
    // `"a": 30, "b": 5` becomes `"a": null, "b": null`. The pattern needs the space after the
    // colon.
    for (const char* value : {"0", "-1", "1", "2147483647", "-2147483648", "1e300", "1e-300", "\"x\"", "null", "[]"})
        OfferSeed(std::regex_replace(shipped, std::regex(": [0-9]+"), std::string(": ") + value));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    DriverOptions options = SeasonedPlayer();
    options.remoteJson.assign(data, size);
    PlayBriefly(options, size);
    return 0;
}
