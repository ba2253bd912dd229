#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Text in the game's typeface. It shrinks until it fits its rectangle and is never clipped. Outside any canvas it is
/// drawn in the world, facing the camera, with its sizes in world units.
///
/// Rich text knows <color=#rrggbb>, <color=name>, <size=N>, <b> and <i>; any other tag is drawn as it is written.
class Label : public Graphic {
public:
    Label() = default;
    explicit Label(std::string text, float fontSize = 32)
        : fontSize(fontSize)
        , text(std::move(text))
    {
    }

    float fontSize = 32; ///< The largest size, in canvas units.
    Vec2 alignment = anchor::Center;
    bool wrap = false; ///< Breaks lines at spaces before it shrinks. Line feeds always break.
    bool richText = true; ///< Switch it off for text that a player wrote.
    Color outlineColor = colors::Black;
    float outlineWidth = 0; ///< A fraction of the font size, up to 0.2.

    /// The least that a word of its own colour stands out from the outline drawn about it.
    static constexpr float LeastContrast = 3;
    /// The outline drawn about a word of the colour `word`: `outlineColor`, unless the word would stand out from it by
    /// less than `LeastContrast`, when a white or a black one, whichever it stands out from more, so that a dark word
    /// in a dark outline still reads.
    Color OutlineAround(Color word) const;

    /// Raised when the text changes.
    Signal<> changed;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// The text as it is read, without its tags.
    std::string PlainText() const;
    /// The room that it takes at full size; when wrapping, at the rectangle's width.
    Vec2 PreferredSize() const;

private:
    std::string text;
};

} // namespace engine
