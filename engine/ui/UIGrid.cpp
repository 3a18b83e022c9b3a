/*
 * Positions a grid's children when Start or Reposition runs; changing the layout alone moves
 * nothing until Reposition is called.
 */
#include "engine/ui/UIGrid.h"

#include <glm/vec3.hpp>

#include "engine/core/ComponentDescriptor.h"

namespace engine::ui {

void UIGrid::Describe(ComponentDescriptor<UIGrid>& d) {
  d.Field("cellWidth", &UIGrid::cellWidth_)
      .Field("cellHeight", &UIGrid::cellHeight_)
      .Field("columns", &UIGrid::columns_);
  d.Operation("Reposition", &UIGrid::Reposition);
}

void UIGrid::SetLayout(float cellWidth, float cellHeight, int columns) {
  cellWidth_ = cellWidth;
  cellHeight_ = cellHeight;
  columns_ = columns;
}

void UIGrid::Reposition() {
  int index = 0;
  for (Object* child : object().children()) {
    // Skipped children do not advance index, so they leave no empty cell.
    if (!child->activeSelf() || child->destroyPending()) continue;
    // With 3 columns, index 4 gives row 1, column 1, placed at (cellWidth, -cellHeight).
    const int row = columns_ > 0 ? index / columns_ : 0;
    const int column = columns_ > 0 ? index % columns_ : index;
    const float z = child->localPosition().z;
    child->SetLocalPosition(glm::vec3(column * cellWidth_, -row * cellHeight_, z));
    ++index;
  }
}

KESTROM_REGISTER_COMPONENT(UIGrid);

}  // namespace engine::ui
