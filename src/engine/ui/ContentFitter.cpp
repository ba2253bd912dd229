/*
 * Gives an object its label's preferred size on the axes switched on.
 */
#include "engine/ui/ContentFitter.h"

#include "engine/ui/Label.h"

namespace engine {

void ContentFitter::Layout()
{
    const auto* label = Owner().Get<Label>();
    if (!label)
        return;
    const Vec2 wanted = label->PreferredSize();
    const Vec2 size = Owner().Rect().Size();
    const Vec2 next{horizontal ? wanted.x : size.x, vertical ? wanted.y : size.y};
    // Leaves the size alone when only a rounding error separates the two.
    if (glm::distance(next, size) > 0.01f)
        Owner().Rect().SetSize(next);
}

} // namespace engine
