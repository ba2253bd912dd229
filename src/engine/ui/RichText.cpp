/*
 * Converts between UTF-8 and code points, and splits marked-up text into characters that each
 * carry their style. `ParseRichText` offers each possible tag to `OpenTags`, which keeps the open
 * colours and sizes; whatever it refuses goes through `TakeCharacter` as ordinary text. Malformed
 * bytes become replacement characters, so decoding always moves on and reaches the end.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

constexpr char32_t Replacement = 0xfffd;
// Counts both brackets. It also bounds the search for a closing bracket after each `<`.
constexpr std::size_t LongestTag = 24;
constexpr float LargestSize = 1000;

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text)
{
    // Unsigned, because `char` may be signed and the comparisons below would then fail for bytes
    // from 0x80 up.
    const auto lead = std::uint8_t(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const std::size_t following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    // Below 0xc0 it is a continuation byte without a lead; above 0xf4 the character would lie past
    // the end of Unicode.
    if (lead < 0xc0 || lead > 0xf4 || text.size() < following)
        return Replacement;

    // Keeps the lead's payload bits: 5, 4 or 3 of them for 1, 2 or 3 following bytes. The bytes c3
    // a9 give 3, then 3 << 6 | 0x29 = 0xe9.
    char32_t character = lead & (0x3f >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xc0) != 0x80)
            return Replacement;
        character = character << 6 | (byte & 0x3f);
    }
    // Refuses characters written with more bytes than they need, those beyond Unicode's range, and
    // surrogates.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (character < Smallest[following] || character > 0x10ffff || (character >= 0xd800 && character < 0xe000))
        return Replacement;
    // Only a valid character takes its following bytes along. After a failure just the lead is
    // gone, and the next call starts at the byte behind it.
    text.remove_prefix(following);
    return character;
}

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The number must use up the whole text, so "12px" gives nothing rather than 12.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::uint32_t> Named[] = {{"white", 0xffffff}, {"black", 0x2b2140},
        {"red", 0xf0484f}, {"green", 0x4fd675}, {"lime", 0x4fd675}, {"blue", 0x3fa9f5}, {"cyan", 0x6fe3f5},
        {"yellow", 0xffc533}, {"orange", 0xff9433}, {"purple", 0x8370ee}, {"grey", 0xb9b6c9}};
    for (const auto& [name, rgb] : Named) {
        if (text == name)
            return Color::Hex(rgb);
    }
    // Either `#rrggbb` or `#rrggbbaa`.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const auto digits = ParseWhole<std::uint32_t>(text.substr(1), 16);
    if (!digits)
        return std::nullopt;
    // With nine characters the lowest byte is alpha: `#ff000080` becomes ff0000 at 128/255, about
    // a half.
    return text.size() == 7 ? Color::Hex(*digits) : Color::Hex(*digits >> 8, float(*digits & 255) / 255);
}

/// The tags that are open at a place in the text.
class OpenTags {
public:
    /// False when it is no tag that we know.
    bool Apply(std::string_view tag)
    {
        // A flag and not a stack, so one `</i>` ends italics however often they were opened.
        if (tag == "i" || tag == "/i")
            italic = tag == "i";
        else if (tag == "/color")
            return Close(colors);
        else if (tag == "/size")
            return Close(sizes);
        else if (tag.starts_with("color="))
            return Open(colors, ParseColor(ValueOf(tag)));
        else if (tag.starts_with("size="))
            return Open(sizes, ParseSize(ValueOf(tag)));
        else
            return tag == "b" || tag == "/b"; // The typeface is as bold as it gets.
        return true;
    }

    StyledCharacter Style(char32_t character) const
    {
        // The innermost open tag wins. No colour, or a size of 0, means that no tag sets one.
        return {character, colors.empty() ? std::nullopt : std::optional(colors.back()),
            sizes.empty() ? 0 : sizes.back(), italic};
    }

private:
    static std::string_view ValueOf(std::string_view tag)
    {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // Quotes are dropped only as a pair; a single one stays and makes the value fail to parse.
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    static std::optional<float> ParseSize(std::string_view text)
    {
        const auto size = ParseWhole<float>(text);
        // Not-a-number fails the first comparison and infinity the second.
        return size && *size > 0 && *size <= LargestSize ? size : std::nullopt;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value)
    {
        // A bad value opens nothing, and the false result leaves the tag in the text as written.
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack)
    {
        // A closing tag with nothing open is likewise drawn as text.
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }

    std::vector<Color> colors;
    std::vector<float> sizes;
    bool italic = false;
};

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t character : text) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        constexpr std::uint8_t Leads[] = {0, 0xc0, 0xe0, 0xf0};
        // The lead byte takes the top bits and the loop adds six at a time: 0xe9 becomes c3, then
        // a9.
        bytes += char(Leads[following] | character >> 6 * following);
        for (int index = following - 1; index >= 0; --index)
            bytes += char(0x80 | (character >> 6 * index & 0x3f));
    }
    return bytes;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, bool withTags)
{
    std::vector<StyledCharacter> characters;
    // Enough for any text, as every character uses up at least one byte.
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        // A `<` with no `>` in reach gives `npos` and is taken as a plain character.
        const std::size_t end = withTags && text.front() == '<' ? text.substr(0, LongestTag).find('>') : text.npos;
        if (end != text.npos && tags.Apply(text.substr(1, end - 1)))
            text.remove_prefix(end + 1);
        else
            characters.push_back(tags.Style(TakeCharacter(text)));
    }
    return characters;
}

} // namespace engine
