#pragma once

#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/ui/anchor.h"

namespace platform {

class Rectangle;

/// Lines up those of its children that are switched on and have a `Rectangle`, in place of their own positions.
class Layout final : public Component {
public:
    enum class Direction { Column, Row, Grid };

    struct Cell {
        const SceneObject* Child;
        Rect Area;  ///< Canvas units from the layout's lower left corner.
    };

    static void Describe(Type<Layout>& type);

    Direction Flow = Direction::Column;
    int Columns = 2;  ///< Of a grid.
    float Spacing = 0;
    float Padding = 0;
    Anchor Align;
    bool FitsContent = false;  ///< A row takes the width of its children, a column or grid their height.

    std::vector<Cell> Arrange(Vec2 size) const;
    /// `size`, changed as `FitsContent` asks.
    Vec2 Fitted(Vec2 size) const;

private:
    struct Line {
        std::vector<Cell> Cells;
        Vec2 Size;
    };

    std::vector<Line> BreakIntoLines(Vec2 size) const;
    Vec2 BlockSize(const std::vector<Line>& lines) const;
};

}  // namespace platform
