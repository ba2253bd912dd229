// The input is the stored save document. What parses is played.

#include "Session.h"

#include "game/data/save/DataManager.h"
#include "game/data/save/SaveDocument.h"

using namespace liftora;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    AbortOnFaults();
    OfferSeed(std::get<std::string>(SavedAt().prefs.at(DataManager::KEY_SAVE_GAME_DATA)));
    OfferSeed(std::get<std::string>(SeasonedPlayer().prefs.at(DataManager::KEY_SAVE_GAME_DATA)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const std::string document(data, size);
    try {
        // Called only to see whether it throws. A std::runtime_error is the proper way to refuse a
        // document; an exception of another type escapes and ends the run as a finding.
        ReadSaveDocument(document);
    } catch (const std::runtime_error&) {
        return 0;
    }
    DriverOptions options;
    options.prefs[DataManager::KEY_SAVE_GAME_DATA] = document;
    PlayBriefly(options, size);
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

/// Mostly swaps values for awkward ones, since few changes of single bytes leave a document that parses.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    // Seeded by the fuzzer, so that a mutation can be repeated.
    RandomStream random(seed);
    // Range leaves out its upper bound, as the indexing below needs, so about half the calls go to
    // the fuzzer's own mutator. An empty document does too, having no value to swap.
    if (size == 0 || random.Range(0, 2) == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    const char* values[] = {"0", "-1", "1", "4", "5", "99", "2147483647", "-2147483648", "1e308", "-1e308", "3e38",
        "NaN", "Infinity", "true", "false", "null", "\"\"", "\"12/31/9999 23:59:59\"", "\"01/01/0001 00:00:00\""};
    std::string document(data, size);
    for (int swaps = random.Range(1, 40); swaps > 0; --swaps) {
        // The search starts at a random place and finds the end of a key. In
        // `{"coin":50,"level":3}` a start at 0 gives colon 6 and end 10, so the two characters
        // from 8 on, the 50, are replaced.
        const std::size_t colon = document.find("\":", random.Range(0, int(document.size())));
        const std::size_t end = document.find_first_of(",}[{", colon);
        // Nothing to swap: no key follows, or the value is an object or array, whose bracket comes
        // right after the colon.
        if (end == std::string::npos || end <= colon + 2)
            continue;
        std::string changed = document;
        changed.replace(colon + 2, end - colon - 2, values[random.Range(0, int(std::size(values)))]);
        try {
            // Only a change that still parses is kept, and the next swap builds on it.
            ReadSaveDocument(changed);
            document = std::move(changed);
        } catch (const std::runtime_error&) {
            // A value of the wrong kind: try another.
        }
    }
    // Copies at most maxSize bytes and returns how many, which is the new size.
    return document.copy(data, maxSize);
}
