#pragma once

// The interface's colours, and the nine-sliced shapes that it is made of. A shape is drawn on first use, in any colour.

#include "game/Engine.h"

namespace liftora::kit {

/// A face colour with the darker one of its lower lip.
struct Tone {
    Color face;
    Color lip;
};

inline constexpr Color Ink = Color::Hex(0x2b2140); ///< Outlines everything.
inline constexpr Color SoftInk = Color::Hex(0x5b5378); ///< Secondary text on cream.
inline constexpr Color Track = Color::Hex(0x4a4263); ///< The empty part of a bar.
inline constexpr Color Money = Color::Hex(0x6fe88f); ///< Outlined amounts of dollars.
inline constexpr Color Sky = Color::Hex(0xd3ebff); ///< Behind an icon on a card.

inline constexpr Tone Green{Color::Hex(0x4fd675), Color::Hex(0x2a9a4c)}; ///< Buy, confirm.
inline constexpr Tone Yellow{Color::Hex(0xffc533), Color::Hex(0xd98a12)}; ///< Ads, rewards.
inline constexpr Tone Red{Color::Hex(0xf0484f), Color::Hex(0xb32a3d)}; ///< Fight, badges.
inline constexpr Tone Blue{Color::Hex(0x3fa9f5), Color::Hex(0x2473c2)}; ///< Navigate.
inline constexpr Tone Violet{Color::Hex(0x8370ee), Color::Hex(0x5a45bf)}; ///< Frames, titles.
inline constexpr Tone Grey{Color::Hex(0xb9b6c9), Color::Hex(0x8a86a0)}; ///< Locked.
inline constexpr Tone Cream{Color::Hex(0xfffaf0), Color::Hex(0xe3d5bd)}; ///< Cards.
inline constexpr Tone Sand{Color::Hex(0xf6ead3), Color::Hex(0xdcc9a6)}; ///< Rows on a card.
inline constexpr Tone Butter{Color::Hex(0xfff0b8), Color::Hex(0xf0c95c)}; ///< The row that stands out.
inline constexpr Tone Night{Color::Hex(0x5a45bf), Color::Hex(0x41318f)}; ///< Trays that hold cards.

/// A button's face, with outline, gloss and lip. Give it to an image to recolour a button at run time.
Sprite FaceSprite(Tone tone);
/// The same without the gloss.
Sprite CardSprite(Tone tone);
/// A flat, outlined, rounded rectangle.
Sprite PlateSprite(Color color);
/// Outlined, with round ends; a circle when square.
Sprite PillSprite(Color color);
/// The inside of a bar: a glossy pill without outline.
Sprite FillSprite(Color color);
/// A white rounded rectangle without outline, to be tinted.
Sprite FlatSprite();

} // namespace liftora::kit
