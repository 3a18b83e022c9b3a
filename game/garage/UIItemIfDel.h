#pragma once

#include "game/garage/CardDeleteTile.h"

namespace kestrom {

struct DataItemAIIf;

// A condition card's tile of the card deletion screen.
class UIItemIfDel : public CardDeleteTile {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemIfDel>& d);

  void InitIf(const DataItemAIIf& row, int rowId, bool marked = false);
};

}  // namespace kestrom
