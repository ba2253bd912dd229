/*
 * Breaks a label's text into lines, looks for a scale of at most 1 at which they fit, and places
 * the visible characters on baselines. Paragraph measures the characters once at full size, and
 * its methods work in those units. Trying a smaller scale therefore means breaking at a wider
 * width, not measuring again. LayOutText runs the steps in order: measure, break, search, place.
 */
#include "engine/ui/TextLayout.h"

#include "engine/device/FontMetrics.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr float NoLimit = std::numeric_limits<float>::infinity();
constexpr float Tolerance = 1.0005f; ///< So that a rectangle of exactly the preferred size counts as fitting.
constexpr int ShrinkSteps = 8;

bool IsBlank(char32_t character)
{
    return character <= U' ' || character == 0x3000;
}

/// Scripts that are written without spaces break before any letter.
bool IsUnspaced(char32_t character)
{
    return (character >= 0x3041 && character < 0xa000) || (character >= 0x0e01 && character <= 0x0e2e);
}

// A half-open range of character indices without trailing blanks, so blanks at a break count
// towards no line's width.
struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;
    float fontSize = 0; ///< The largest in the line.
};

/// A label's characters, measured at full size.
class Paragraph {
public:
    Paragraph(const Label& label, const FontMetrics& font)
        : characters(ParseRichText(label.Text(), label.richText))
        , fontSize(label.fontSize)
        , lineHeight(font.LineHeight())
        , margin(label.outlineWidth * label.fontSize)
    {
        advances.reserve(characters.size());
        for (std::size_t index = 0; index < characters.size(); ++index) {
            StyledCharacter& style = characters[index];
            // From here on each size is a real one, and no later step has to handle 0.
            style.size = style.size > 0 ? style.size : fontSize;
            float advance = style.character < U' ' ? 0 : font.Advance(style.character);
            // Kerning with the next character is folded into this advance, so a line's width is a
            // plain sum.
            if (index + 1 < characters.size())
                advance += font.Kerning(style.character, characters[index + 1].character);
            advances.push_back(advance * style.size);
        }
    }

    // Fills lines greedily. `lastBreak` is the index of the character that would start the next
    // line. An infinite width breaks only at newlines.
    std::vector<Line> Break(float width) const
    {
        std::vector<Line> lines;
        std::size_t begin = 0, lastBreak = 0;
        float used = 2 * margin;
        for (std::size_t index = 0; index < characters.size(); ++index) {
            const char32_t character = characters[index].character;
            if (character == U'\n') {
                lines.push_back(Measure(begin, index));
                begin = index + 1;
                used = 2 * margin;
                continue;
            }
            used += advances[index];
            // A blank can't overflow a line, because Measure trims it from the end.
            if (IsBlank(character))
                continue;
            if (index > begin && (IsBlank(characters[index - 1].character) || IsUnspaced(character)))
                lastBreak = index;
            // With a width of 100, no margin and advances of 20, "aaa bbb" passes the limit at the
            // second b: the line closes before the first b, and `used` restarts at 40. A word with
            // no break inside it overflows instead and is left to the scaling. A break from before
            // a newline can't be reused, as `begin` has moved past it.
            if (used > width * Tolerance && lastBreak > begin) {
                lines.push_back(Measure(begin, lastBreak));
                begin = lastBreak;
                used = Measure(begin, index + 1).width;
            }
        }
        // Added even when nothing is left, so empty text has one line and a final newline opens
        // another.
        lines.push_back(Measure(begin, characters.size()));
        return lines;
    }

    Vec2 SizeOf(const std::vector<Line>& lines) const
    {
        Vec2 size{0};
        for (const Line& line : lines)
            size = {std::max(size.x, line.width), size.y + line.fontSize * lineHeight};
        return size;
    }

    TextLayout Place(const std::vector<Line>& lines, float scale, const Box& bounds, Vec2 alignment) const
    {
        TextLayout layout;
        layout.characters.reserve(characters.size());
        layout.size = SizeOf(lines) * scale;
        // Y points up, so an alignment of 1 puts the text at the top. Text 40 high, centred in
        // bounds from 0 to 100, has its top at 30 + 40 = 70.
        float top = bounds.min.y + (bounds.size.y - layout.size.y) * alignment.y + layout.size.y;
        for (const Line& line : lines) {
            // Centres the capitals in the line. At size 100 and a line height of 1.2 the baseline
            // lies 94 below the top, and capitals 68 high leave 26 above and 26 below.
            Vec2 pen{bounds.min.x + (bounds.size.x - line.width * scale) * alignment.x + margin * scale,
                top - line.fontSize * scale * (lineHeight + TextLayout::CapHeight) / 2};
            for (std::size_t index = line.begin; index < line.end; ++index) {
                // Blanks only move the pen.
                if (!IsBlank(characters[index].character)) {
                    layout.characters.push_back({characters[index], pen});
                    layout.characters.back().style.size *= scale;
                }
                pen.x += advances[index] * scale;
            }
            top -= line.fontSize * lineHeight * scale;
        }
        return layout;
    }

private:
    Line Measure(std::size_t begin, std::size_t end) const
    {
        while (end > begin && IsBlank(characters[end - 1].character))
            --end;
        // An empty line takes the label's own font size, so it keeps its height.
        Line line{begin, end, 2 * margin, begin == end ? fontSize : 0};
        for (std::size_t index = begin; index < end; ++index) {
            line.width += advances[index];
            line.fontSize = std::max(line.fontSize, characters[index].size);
        }
        return line;
    }

    std::vector<StyledCharacter> characters;
    std::vector<float> advances;
    float fontSize;
    float lineHeight;
    float margin; ///< Room for the outline at each end of a line.
};

/// The scale, up to 1, at which `size` fits into `room`.
float FittingScale(Vec2 size, Vec2 room)
{
    const float scale = std::min(room.x / size.x, room.y / size.y);
    // The tolerance turns a near fit into exactly 1: 0.9996 × 1.0005 is just above 1. The search
    // relies on this when it tests for less than 1.
    return scale * Tolerance < 1 ? scale : 1;
}

} // namespace

TextLayout LayOutText(const Label& label, const Box& bounds, const FontMetrics& font)
{
    const Paragraph paragraph(label, font);
    const Vec2 room{bounds.size.x > 0 ? bounds.size.x : NoLimit, bounds.size.y > 0 ? bounds.size.y : NoLimit};
    std::vector<Line> lines = paragraph.Break(label.wrap ? room.x : NoLimit);
    // Shrinking the full-size lines as they are gives a scale that fits, which is the lower end of
    // the search.
    float scale = FittingScale(paragraph.SizeOf(lines), room);

    // Smaller letters make for longer lines and fewer of them, so wrapped text need not shrink all that far.
    float tooLarge = 1;
    // Bisects between `scale`, which fits, and `tooLarge`, which does not. Eight halvings narrow
    // the gap to 1/256 of its start.
    for (int step = 0; label.wrap && scale < 1 && step < ShrinkSteps; ++step) {
        const float tried = (scale + tooLarge) / 2;
        // Letters at 0.5 in a room of 200 have space for 400 units at full size.
        std::vector<Line> longer = paragraph.Break(room.x / tried);
        if (FittingScale(paragraph.SizeOf(longer) * tried, room) < 1) {
            tooLarge = tried;
        } else {
            scale = tried;
            // `lines` must change together with `scale`, since Place needs the breaks made for
            // that scale.
            lines = std::move(longer);
        }
    }
    return paragraph.Place(lines, scale, bounds, label.alignment);
}

} // namespace engine
