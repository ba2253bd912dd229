#pragma once

#include <string>
#include <string_view>

namespace liftora {

/// UTF-8 in, UTF-8 out.
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);

} // namespace liftora
