/*
 * Breaks the children into lines, measures the lines as one block and aligns that block inside the
 * padding. Arrange returns the resulting cells, while Fitted needs only the block's size; both use
 * BreakIntoLines, so sizing and placing follow the same breaks. Lines are laid from the top down,
 * with y pointing up.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/ui/rectangle.h"

namespace platform {

void Layout::Describe(Type<Layout>& type) {
    type.Fields(FIELD(Flow), FIELD(Columns), FIELD(Spacing), FIELD(Padding), FIELD(Align), FIELD(FitsContent));
}

std::vector<Layout::Cell> Layout::Arrange(Vec2 size) const {
    const std::vector<Line> lines = BreakIntoLines(size);
    const Vec2 alignment = Align.Middle();
    const Rect block = AlignedIn(Inset(Rect::FromMinMax({}, size), {Padding, Padding}), BlockSize(lines), alignment);

    std::vector<Cell> cells;
    float top = block.Max().y;
    for (const Line& line : lines) {
        // Grid lines share the block's left edge. Other lines are aligned one by one: centred, a
        // line of 60 in a block of 100 starts 20 in.
        float left = block.X + (Flow == Direction::Grid ? 0 : (block.Width - line.Size.x) * alignment.x);
        for (const auto& [child, area] : line.Cells) {
            const Rect slot{left, top - line.Size.y, area.Width, line.Size.y};
            cells.push_back({child, AlignedIn(slot, area.Size(), alignment)});
            left += area.Width + Spacing;
        }
        top -= line.Size.y + Spacing;
    }
    return cells;
}

Vec2 Layout::Fitted(Vec2 size) const {
    if (!FitsContent) return size;
    const Vec2 content = BlockSize(BreakIntoLines(size)) + Vec2(Padding, Padding) * 2;
    return Flow == Direction::Row ? Vec2(content.x, size.y) : Vec2(size.x, content.y);
}

std::vector<Layout::Line> Layout::BreakIntoLines(Vec2 size) const {
    const int per_line = Flow == Direction::Column ? 1 : Columns;
    std::vector<Line> lines;
    for (const SceneObject* child : Object().Children()) {
        const Rectangle* rectangle = child->GetComponent<Rectangle>();
        if (!rectangle || !child->IsActiveSelf()) continue;
        // A line closes only once it holds a cell, so a grid with Columns at zero or below acts as
        // if it had one.
        if (lines.empty() || (Flow != Direction::Row && std::ssize(lines.back().Cells) >= per_line)) {
            // Each cell adds a spacing before its width, and this start cancels the first: two
            // cells of 40 with a spacing of 10 give -10 + 50 + 50 = 90.
            lines.push_back({{}, {-Spacing, 0}});
        }
        const Vec2 own = rectangle->SizeWithin(size - Vec2(Padding, Padding) * 2);
        Line& line = lines.back();
        line.Cells.push_back({child, Rect::FromMinMax({}, own)});
        line.Size = {line.Size.x + Spacing + own.x, std::max(line.Size.y, own.y)};
    }
    return lines;
}

Vec2 Layout::BlockSize(const std::vector<Line>& lines) const {
    Vec2 block(0, lines.empty() ? 0 : -Spacing);
    for (const Line& line : lines) block = {std::max(block.x, line.Size.x), block.y + Spacing + line.Size.y};
    return block;
}

}  // namespace platform
