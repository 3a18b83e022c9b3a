#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace engine::ui {

// Lays its active children out in cells, left to right and top to bottom (y grows upwards, so
// rows go down), `columns` per row (0: one row). Children awaiting destruction are skipped, so a
// list rebuilt in one frame lays out only its new rows.
class UIGrid : public Component {
 public:
  static void Describe(ComponentDescriptor<UIGrid>& d);

  void Reposition();
  float cellWidth() const { return cellWidth_; }
  float cellHeight() const { return cellHeight_; }
  int columns() const { return columns_; }
  void SetLayout(float cellWidth, float cellHeight, int columns);

  void Start() override { Reposition(); }

 private:
  float cellWidth_ = 100.0f;
  float cellHeight_ = 100.0f;
  int columns_ = 0;
};

}  // namespace engine::ui
