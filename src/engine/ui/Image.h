#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A sprite tinted by its colour, or with no sprite a plain rectangle.
class Image : public Graphic {
public:
    /// Which part shows while `fillAmount` is below 1.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial };

    Image() = default;
    explicit Image(Sprite sprite) { SetSprite(std::move(sprite)); }

    Fill fill = Fill::FromLeft;
    float fillAmount = 1;
    float radialStart = 0; ///< Degrees clockwise from straight up, about the rectangle's centre.
    float radialSweep = 360; ///< Degrees that a full radial fill covers; negative runs anticlockwise.
    bool keepAspect = true; ///< Fits the picture into the rectangle undistorted. A nine-sliced one always fills it.
    bool cover = false; ///< With `keepAspect`: fills the rectangle and crops the picture instead.
    float sliceScale = 1; ///< Scales the borders of a nine-sliced sprite.
    bool greyscale = false;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value)
    {
        sprite = std::move(value);
        sprite.Check();
    }

private:
    Sprite sprite;
};

} // namespace engine
