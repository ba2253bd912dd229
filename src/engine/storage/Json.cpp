/*
 * Turns text into JSON values and back without throwing on bad input, with number lists built on
 * the same two functions.
 */
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

namespace engine {

Json ParseJson(std::string_view text)
{
    // Copying and writing a value recurse, so depth from outside must not decide how much stack they take.
    constexpr int DeepestNesting = 64;
    bool tooDeep = false;
    // Returning false makes the parser drop what it has just read, so once the limit is passed
    // nothing deeper is kept.
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > DeepestNesting;
        return !tooDeep;
    };
    Json value = Json::parse(text, watchDepth, false);
    // What is left after dropping parts can look like a sound value, so the flag decides and not
    // the value.
    return tooDeep ? Json(Json::value_t::discarded) : std::move(value);
}

std::string WriteJson(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::vector<double>> ParseNumberList(std::string_view text)
{
    const Json list = ParseJson(text);
    // Malformed text fails the array test, while "[]" passes and gives an empty vector.
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), [](const Json& item) { return item.is_number(); }))
        return std::nullopt;
    return list.get<std::vector<double>>();
}

std::string WriteNumberList(const std::vector<double>& numbers)
{
    return WriteJson(numbers);
}

std::string WriteNumberList(const std::vector<int>& numbers)
{
    return WriteJson(numbers);
}

} // namespace engine
