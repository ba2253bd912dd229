#include "game/framework/util/TextCase.h"

#include <codecvt>
#include <locale>
#include <stdexcept>

namespace liftora {
namespace {

/// Knows the cases of all scripts where the system has such a locale, and otherwise those of ASCII.
std::locale FindUnicodeLocale()
{
    try {
        return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

std::string ChangeCase(std::string_view text, wchar_t (*change)(wchar_t, const std::locale&))
{
    static const std::locale unicode = FindUnicodeLocale();
    try {
        std::wstring_convert<std::codecvt_utf8<wchar_t>> utf8;
        std::wstring characters = utf8.from_bytes(text.data(), text.data() + text.size());
        for (wchar_t& character : characters)
            character = change(character, unicode);
        return utf8.to_bytes(characters);
    } catch (const std::range_error&) {
        return std::string(text);
    }
}

} // namespace

std::string ToUpperCase(std::string_view text)
{
    return ChangeCase(text, std::toupper<wchar_t>);
}

std::string ToLowerCase(std::string_view text)
{
    return ChangeCase(text, std::tolower<wchar_t>);
}

} // namespace liftora
