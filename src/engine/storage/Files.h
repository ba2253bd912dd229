#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path);
/// Replaces the file whole or not at all, and says whether it did.
bool ReplaceFile(const std::string& path, std::string_view contents);

} // namespace engine
