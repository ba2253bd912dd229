#include "game/framework/util/TextCase.h"

#include "engine/ui/RichText.h"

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
    std::u32string characters = engine::DecodeUtf8(text);
    for (char32_t& character : characters)
        character = char32_t(change(wchar_t(character), unicode));
    return engine::EncodeUtf8(characters);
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
