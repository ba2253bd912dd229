#pragma once

#include "engine/core/Object.h"

namespace engine {

/// An active object of the interface, as it stands on the screen.
struct PlacedObject {
    Object* object;
    Mat4 toScreen; ///< From the object's space to pixels from the screen's lower left.
    Box bounds; ///< Its rectangle in its own space; empty when it has none.
    Box clip; ///< Pixels: what the masks above it leave of the screen.
    float alpha; ///< The product of the groups' alphas.
    bool takesTouches; ///< False inside a group that lets touches through.
    /// A control, or part of one, that a group keeps from taking touches: it is drawn in greys, so that the player
    /// sees that it will not answer until it turns to colour.
    bool isHeld;

    /// The pixels that its rectangle covers, before clipping.
    Box ScreenBox() const;
};

/// The interface as a whole: what the renderer draws, touches hit and the driver sees.
class Interface {
public:
    /// Every active object under a running canvas, back to front. Valid until the scenes next change.
    static std::vector<PlacedObject> Collect();
    /// The frontmost object that stops a touch at these pixels, or null.
    static Object* HitTest(Vec2 pixels);
    static Object* HitTest(const std::vector<PlacedObject>& placed, Vec2 pixels);
};

} // namespace engine
