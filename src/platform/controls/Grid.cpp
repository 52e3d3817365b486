/*
 * Places children by index in cell units, then turns cells into distances with y pointing down.
 * The same code serves both directions, because `cellOf` swaps the axes.
 */
#include "platform/controls/Grid.h"

#include <algorithm>

#include "platform/templates/Fields.h"

namespace seafront {

void Grid::Reposition() {
  const auto children = ChildList();
  if (children.empty()) return;
  const int count = static_cast<int>(children.size());
  // A grid with a set line length keeps its columns, however few children it has.
  const int lineLength = perLine > 0 ? perLine : count;
  const auto cellOf = [this](int along, int line) {
    return direction == Direction::Horizontal ? Vec2(along, line) : Vec2(line, along);
  };
  // The cell that lies at the object's position. Five children, three to a line, with pivot (0.5,
  // 1): the last cell (2, 1) times (0.5, 0) gives (1, 0), the middle of the first row.
  const Vec2 origin = cellOf(lineLength - 1, (count - 1) / lineLength) * Vec2(pivot.x, 1 - pivot.y);
  for (int i = 0; i < count; ++i) {
    const int line = i / lineLength;
    const int emptyCells = centreLastLine ? std::max((line + 1) * lineLength - count, 0) : 0;
    const Vec2 cell = cellOf(i % lineLength, line) + cellOf(emptyCells, 0) / 2.0F;
    children[i]->SetPosition((cell - origin) * Vec2(cellWidth, -cellHeight));
  }
}

void Grid::Bind(Fields& fields) {
  Layout::Bind(fields);
  Vec2 cell{};
  fields.Required("cell", cell);
  cellWidth = cell.x;
  cellHeight = cell.y;
  fields.Optional("direction", direction);
  fields.Optional("perLine", perLine);
  fields.Optional("gridPivot", pivot);
  fields.Optional("centreLastLine", centreLastLine);
}

}  // namespace seafront
