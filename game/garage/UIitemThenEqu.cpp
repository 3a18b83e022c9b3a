/*
 * Passes a placed action card's removal, parameter change and parameter popup to the board's
 * editor, addressing the card by slotID and id.
 */
#include "game/garage/UIitemThenEqu.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/garage/AIBagManager.h"
#include "game/records/DataItemCard.h"

namespace kestrom {

void UIitemThenEqu::Describe(engine::ComponentDescriptor<UIitemThenEqu>& d) {
  DescribeShared(d);
}

KESTROM_REGISTER_COMPONENT(UIitemThenEqu);

void UIitemThenEqu::InitThen(const DataItemAIThen* row, int slot, int place, float parameter) {
  Init(row, slot, place, parameter);
}

void UIitemThenEqu::Unequipe() {
  if (AIBagManager* editor = Editor()) editor->UnequipThenSlot(slotID, id);
}

void UIitemThenEqu::SetPara(int value) {
  AIBagManager* editor = Editor();
  if (!editor) return;
  if (DataPlayer* robot = editor->EditedRobot(); robot && slotID >= 1 && slotID <= 8) {
    auto& params = robot->rules[slotID - 1].AI_then_slot_para;
    // The list may be absent, so that is tested before its size. With two entries, id 1 is written
    // and id 2 is skipped; the cast comes after the sign test, as a negative id would turn into a
    // huge index.
    if (params && id >= 0 && static_cast<std::size_t>(id) < params->size()) {
      (*params)[static_cast<std::size_t>(id)] = value;
    }
  }
  editor->SelectThenSlot(slotID, id);
}

void UIitemThenEqu::OpenParaBag() {
  AIBagManager* editor = Editor();
  if (!editor) return;
  editor->InitBagParaThen(paraMin, paraMax, paraVar);
  editor->ViewAIParaBag(object());
}

}  // namespace kestrom
