#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Places its object's active children, each at its own size, in a row, a column or a grid.
class LayoutGroup : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit LayoutGroup(Kind kind, float gap = 0)
        : kind(kind)
        , spacing(gap)
    {
    }

    Kind kind;
    Vec2 spacing;
    Insets padding;
    Vec2 alignment = anchor::Top; ///< Of the children within the rectangle.
    int columns = 1; ///< Of a grid, whose cells are as large as its largest child.
    bool stretchAcross = false; ///< A column's children take its width, a row's its height.
    bool fitContent = false; ///< A row takes the width of its children; a column or grid their height.

    /// Lays out now, for code that needs the places before the frame's own layout.
    void Arrange();

private:
    void OnEnable() override { Arrange(); }
    void Layout() override { Arrange(); }
};

} // namespace engine
