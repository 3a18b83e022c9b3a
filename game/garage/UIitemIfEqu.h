#pragma once

#include "engine/core/ComponentRegistry.h"
#include "game/garage/PlacedCardWidget.h"

namespace kestrom {

struct DataItemAIIf;

// A placed condition card on the rule board, holding the live card object that steps its parameter.
class UIitemIfEqu : public PlacedCardWidget {
 public:
  static void Describe(engine::ComponentDescriptor<UIitemIfEqu>& d);

  void InitIf(const DataItemAIIf* row, int slot, int place, float parameter);
  void Unequipe();
  void SetPara(int value);
  void OpenParaBag();
};

}  // namespace kestrom
