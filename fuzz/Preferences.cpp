// The input overwrites any stored preference that the game reads, other than the save document.

#include "Session.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <limits>
#include <set>

using namespace liftora;

namespace {

// Filled once by the initializer and only read afterwards. It comes from a sorted set, so an index
// in an input means the same key in another run that finds the same keys.
std::vector<std::string> keys;

// The first draw picks a kind: integers, floats or text, each either from a list of awkward values
// or freely from the input.
Preferences::Value SomeValue(FuzzedDataProvider& input)
{
    using Float = std::numeric_limits<float>;
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return input.PickValueInArray({INT_MIN, -1, 0, 1, 2, 7, 8, 100, 101, INT_MAX});
    case 1:
        return input.ConsumeIntegral<int>();
    case 2:
        return input.PickValueInArray({Float::quiet_NaN(), Float::infinity(), -Float::infinity(), Float::max(),
            Float::lowest(), Float::denorm_min(), -1.0f, 0.0f, 30.0f});
    case 3:
        return input.ConsumeFloatingPoint<float>();
    case 4:
        return input.PickValueInArray({"", "[]", "[1]", "[1e308,1e308,1e308]", "[-5,2147483647,1e99,10,10,1,1,1,1,1,1]",
            "[1,1,1,1,1,1,1,1,1,1]", "{}", "12/31/9999 23:59:59", "01/01/0001 00:00:00", "03/01/2026 08:00:00"});
    default:
        return input.ConsumeRandomLengthString(64);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    AbortOnFaults();
    std::set<std::string> read;
    DriverOptions watched = SeasonedPlayer();
    // `read` is captured by reference, and outlives the calls to PlayBriefly that fill it.
    watched.prepare
        = [&read](Application&) { Prefs().WatchReads([&read](std::string_view key) { read.emplace(key); }); };
    // Each choice seeds other taps, so a hundred of them reach more screens, and more keys, than
    // one launch would.
    for (int choice = 0; choice < 100; ++choice)
        PlayBriefly(watched, choice);
    // The save document has a fuzz target of its own.
    read.erase("KEY_SAVE_DATA");
    keys.assign(read.begin(), read.end());
    fmt::print(stderr, "The game reads {} keys.\n", keys.size());

    RandomStream random;
    for (int seed = 0; seed < 60; ++seed) {
        std::string input(random.Range(20, 600), '\0');
        for (char& byte : input)
            byte = char(random.Next());
        OfferSeed(input);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    DriverOptions options = SeasonedPlayer();
    // Offline, so that a fetch does not replace the cached remote values.
    options.providers.offline = input.ConsumeBool();
    // Each turn uses up some of the input, which ends the loop. When a key is drawn twice, the
    // later value wins.
    while (input.remaining_bytes() > 0) {
        // `keys` must not be empty, or `size() - 1` would wrap around.
        const std::string& key = keys.at(input.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1));
        options.prefs[key] = SomeValue(input);
    }
    // The length of the input chooses the taps, so the same input replays the same session.
    PlayBriefly(options, size);
    return 0;
}
