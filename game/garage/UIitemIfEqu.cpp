/*
 * Passes a placed condition card's removal, parameter change and parameter popup to the board's
 * editor, addressing the card by slotID and id.
 */
#include "game/garage/UIitemIfEqu.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/garage/AIBagManager.h"
#include "game/records/DataItemCard.h"

namespace kestrom {

void UIitemIfEqu::Describe(engine::ComponentDescriptor<UIitemIfEqu>& d) {
  DescribeShared(d);
}

KESTROM_REGISTER_COMPONENT(UIitemIfEqu);

void UIitemIfEqu::InitIf(const DataItemAIIf* row, int slot, int place, float parameter) {
  Init(row, slot, place, parameter);
}

void UIitemIfEqu::Unequipe() {
  if (AIBagManager* editor = Editor()) editor->UnequipIfSLot(slotID, id);
}

void UIitemIfEqu::SetPara(int value) {
  AIBagManager* editor = Editor();
  if (!editor) return;
  if (DataPlayer* robot = editor->EditedRobot(); robot && slotID >= 1 && slotID <= 8) {
    // Slots count from 1 and rules from 0, so slotID 8 reaches rules[7].
    DataPlayerRule& rule = robot->rules[slotID - 1];
    // The two condition parameters are separate fields; an id other than 0 or 1 stores nothing,
    // yet the slot is still selected below.
    if (id == 0) rule.AI_If_slot_para = value;
    if (id == 1) rule.AI_If_slot1_para = value;
  }
  editor->SelectIfSlot(slotID, id);
}

void UIitemIfEqu::OpenParaBag() {
  AIBagManager* editor = Editor();
  if (!editor) return;
  editor->InitBagParaIf(paraMin, paraMax, paraVar);
  editor->ViewAIParaBag(object());
}

}  // namespace kestrom
