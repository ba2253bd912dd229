#pragma once

#include "engine/ui/RichText.h"

namespace engine {

class FontMetrics;
class Label;

struct PlacedCharacter {
    StyledCharacter style; ///< With the size at which it is drawn.
    Vec2 origin; ///< Its left end, on the baseline.
};

/// A label's text, set in lines.
struct TextLayout {
    /// The height of capitals, as a fraction of the font size. They sit in the middle of their line.
    static constexpr float CapHeight = 0.68f;

    std::vector<PlacedCharacter> characters; ///< Without white space.
    Vec2 size{0};
};

/// Sets the text as large as fits into `bounds`, and aligns it there. A side of length 0 sets no limit.
TextLayout LayOutText(const Label& label, const Box& bounds, const FontMetrics& font);

} // namespace engine
