#pragma once

#include "engine/core/ComponentRegistry.h"
#include "game/garage/PlacedCardWidget.h"

namespace kestrom {

struct DataItemAIThen;

// A placed action card on the rule board, holding the live card object that steps its parameter.
class UIitemThenEqu : public PlacedCardWidget {
 public:
  static void Describe(engine::ComponentDescriptor<UIitemThenEqu>& d);

  void InitThen(const DataItemAIThen* row, int slot, int place, float parameter);
  void Unequipe();
  void SetPara(int value);
  void OpenParaBag();
};

}  // namespace kestrom
