/*
 * Checks which markup a label accepts, how nested colours unwind, and how text is wrapped and
 * shrunk to fit its rectangle. Layouts are judged by their measured size, by where the characters
 * were placed, and by the number of lines.
 */
#include "engine/ui/TextLayout.h"

#include "engine/device/FontMetrics.h"
#include "support/Testing.h"

#include <set>

namespace liftora {
namespace {

std::size_t LineCount(const TextLayout& layout)
{
    // Characters on one line share a baseline, so the number of distinct heights is the number of
    // lines.
    std::set<float> baselines;
    for (const PlacedCharacter& character : layout.characters)
        baselines.insert(character.origin.y);
    return baselines.size();
}

TEST(RichText, DropsKnownTagsAndKeepsEverythingElseHarmless)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#ff0000>a</color><b><i>b</i></b><size=20>c", "abc"},
        {"<color=\"red\">é€😀", "é€😀"},
        {"<color=#ff>a</color>", "<color=#ff>a</color>"},
        {"<size=nan><size=-1><size=1e9>", "<size=nan><size=-1><size=1e9>"},
        {"1 < 2 <> <color=red", "1 < 2 <> <color=red"},
        {"a\xff\xe2\x82", "a���"},
        {"\xc0\xaf\xed\xa0\x80", "�����"},
    };
    // Tags with a bad value stay visible as text, and each byte that is not valid UTF-8 becomes
    // one replacement character.
    for (const auto& [written, read] : cases)
        EXPECT_EQ(Label(written).PlainText(), read);

    Label name("<b>Joe</b>");
    name.richText = false;
    EXPECT_EQ(name.PlainText(), "<b>Joe</b>");
}

TEST(RichText, ClosingATagReturnsToTheOneAroundIt)
{
    // The result is indexed by visible character, without the tags, so 1 to 3 are b, c and d.
    const auto text = ParseRichText("<color=#ff0000>a<color=#0000ff>b</color>c</color>d", true);
    EXPECT_EQ(text[1].color, Color::Hex(0x0000ff));
    EXPECT_EQ(text[2].color, Color::Hex(0xff0000));
    EXPECT_FALSE(text[3].color);
}

TEST(TextLayout, WrapsBeforeItShrinksAndNeverLeavesItsRectangle)
{
    const FontMetrics font;
    Label label("one two three four five six seven", 40);
    label.wrap = true;
    const TextLayout roomy = LayOutText(label, {{0, 0}, {250, 400}}, font);
    EXPECT_EQ(roomy.characters[0].style.size, 40);
    EXPECT_EQ(LineCount(roomy), 4u);

    for (const bool wrap : {false, true}) {
        label.wrap = wrap;
        const Box bounds{{-100, 10}, {200, 60}};
        const TextLayout tight = LayOutText(label, bounds, font);
        EXPECT_EQ(LineCount(tight) > 1, wrap);
        // Either the width or the height must be at least 95% used, so a layout that simply makes
        // the text tiny fails.
        EXPECT_GT(std::max(tight.size.x / 200, tight.size.y / 60), 0.95f) << "it shrank more than it had to";
        EXPECT_LE(tight.size.x, 200.2f);
        EXPECT_LE(tight.size.y, 60.1f);
        // The shift of 0.2 forgives rounding at the near edges, as the size limits above do at the
        // far ones.
        for (const PlacedCharacter& character : tight.characters)
            EXPECT_TRUE(bounds.Contains(character.origin + Vec2(0.2f)));
    }
}

} // namespace
} // namespace liftora
