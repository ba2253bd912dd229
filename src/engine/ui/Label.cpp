/*
 * Changes a label's text and derives from it what others need: a readable outline, the text
 * without tags, and the size it would take.
 */
#include "engine/ui/Label.h"

#include "engine/core/Application.h"
#include "engine/core/Scheduler.h"
#include "engine/device/FontMetrics.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/TextLayout.h"

namespace engine {

void Label::SetText(std::string_view value)
{
    if (text == value)
        return;
    text = value;
    // The request comes before `changed`, so listeners run with the new layout already asked for.
    if (Owner().Get<ContentFitter>())
        Scheduler::InvalidateLayout();
    changed();
}

Color Label::OutlineAround(Color word) const
{
    if (ContrastRatio(word, outlineColor) >= LeastContrast)
        return outlineColor;
    const Color other
        = ContrastRatio(word, colors::White) > ContrastRatio(word, colors::Black) ? colors::White : colors::Black;
    // Only the hue is replaced; the outline stays as transparent as it was set.
    return other.WithAlpha(outlineColor.a);
}

std::string Label::PlainText() const
{
    std::u32string plain;
    for (const StyledCharacter& styled : ParseRichText(text, richText))
        plain += styled.character;
    return EncodeUtf8(plain);
}

Vec2 Label::PreferredSize() const
{
    // Stands in while no `FontMetrics` service is found.
    static const FontMetrics estimates;
    const FontMetrics* font = FindService<FontMetrics>();
    const Box room{{0, 0}, {wrap ? Owner().Rect().Size().x : 0, 0}};
    return LayOutText(*this, room, font ? *font : estimates).size;
}

} // namespace engine
