#pragma once

#include "game/Engine.h"

namespace liftora::kit {

/// Where something goes in its parent, in canvas units. Made by the functions below.
struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 position{0};
    Vec2 sizeDelta{100};

    void ApplyTo(Object& object) const
    {
        object.Rect().SetAnchorMin(anchorMin).SetAnchorMax(anchorMax).SetAnchoredPosition(position).SetSizeDelta(
            sizeDelta);
    }
};

/// A fixed size whose centre is `offset` (y up) from the point `at` of the parent.
inline Place At(Vec2 at, Vec2 offset, Vec2 size)
{
    return {at, at, offset, size};
}

// `x` and `y` lead to the CENTRE. From an edge they count inwards; from the middle, to the right and up.
inline Place Center(float x, float y, float w, float h)
{
    return At(anchor::Center, {x, y}, {w, h});
}
inline Place Top(float x, float y, float w, float h)
{
    return At(anchor::Top, {x, -y}, {w, h});
}
inline Place Bottom(float x, float y, float w, float h)
{
    return At(anchor::Bottom, {x, y}, {w, h});
}
inline Place Left(float x, float y, float w, float h)
{
    return At(anchor::Left, {x, y}, {w, h});
}
inline Place Right(float x, float y, float w, float h)
{
    return At(anchor::Right, {-x, y}, {w, h});
}
inline Place TopLeft(float x, float y, float w, float h)
{
    return At(anchor::TopLeft, {x, -y}, {w, h});
}
inline Place TopRight(float x, float y, float w, float h)
{
    return At(anchor::TopRight, {-x, -y}, {w, h});
}
inline Place BottomLeft(float x, float y, float w, float h)
{
    return At(anchor::BottomLeft, {x, y}, {w, h});
}
inline Place BottomRight(float x, float y, float w, float h)
{
    return At(anchor::BottomRight, {-x, y}, {w, h});
}

/// Centred, or wherever a row, column or grid puts it.
inline Place Size(float w, float h)
{
    return Center(0, 0, w, h);
}

/// The whole parent, less these margins.
inline Place Fill(float left, float top, float right, float bottom)
{
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
inline Place Fill(float margin = 0)
{
    return Fill(margin, margin, margin, margin);
}

/// A strip of height `h` between two side margins, whose centre is `y` from the point `at` of the parent, y up.
inline Place Strip(Vec2 at, float y, float h, float left, float right)
{
    return {{0, at.y}, {1, at.y}, {(left - right) / 2, y}, {-left - right, h}};
}
inline Place TopStrip(float y, float h, float margin = 0)
{
    return Strip(anchor::Top, -y, h, margin, margin);
}
inline Place BottomStrip(float y, float h, float margin = 0)
{
    return Strip(anchor::Bottom, y, h, margin, margin);
}

/// Past every edge, so that a backdrop inside the safe area still covers the whole screen.
inline Place Everywhere()
{
    return Fill(-1000);
}

} // namespace liftora::kit
