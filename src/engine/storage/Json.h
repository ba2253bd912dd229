#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps its keys in order. Only sources that look inside one include <nlohmann/json.hpp>: it is slow to compile.
using Json = nlohmann::ordered_json;

/// Never throws: text that is malformed or absurdly nested gives a value for which `is_discarded()` holds.
Json ParseJson(std::string_view text);
/// Without white space. Invalid UTF-8 is replaced, so the result can always be read back.
std::string WriteJson(const Json& value);

// Flat lists, for code that needs no more of JSON than these.

/// None unless `text` is an array of finite numbers.
std::optional<std::vector<double>> ParseNumberList(std::string_view text);
std::string WriteNumberList(const std::vector<double>& numbers);
std::string WriteNumberList(const std::vector<int>& numbers);

} // namespace engine
