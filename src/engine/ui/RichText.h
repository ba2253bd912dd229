#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A character with what the tags around it say.
struct StyledCharacter {
    char32_t character;
    std::optional<Color> color;
    float size = 0; ///< 0 is the label's own.
    bool italic = false;
};

/// Each invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// With `withTags` off, and for every tag that is unknown or malformed, the characters stay as they are written.
std::vector<StyledCharacter> ParseRichText(std::string_view text, bool withTags);

} // namespace engine
