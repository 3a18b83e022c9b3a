#pragma once

#include "game/garage/CardDeleteTile.h"

namespace kestrom {

struct DataItemAIThen;

// An action card's tile of the card deletion screen.
class UIItemThenDel : public CardDeleteTile {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemThenDel>& d);

  void InitThen(const DataItemAIThen& row, int rowId, bool marked = false);
};

}  // namespace kestrom
