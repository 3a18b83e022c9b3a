/*
 * Fills the hint panel with an action card's text and picture, and hides it again on Close.
 */
#include "game/garage/UIAIHintPanel.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/records/DataItemCard.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIAIHintPanel::Describe(engine::ComponentDescriptor<UIAIHintPanel>& d) {
  d.Field("AIHintPic", &UIAIHintPanel::AIHintPic)
      .Field("AIHintText", &UIAIHintPanel::AIHintText)
      .Operation("Close", &UIAIHintPanel::Close);
}

KESTROM_REGISTER_COMPONENT(UIAIHintPanel);

void UIAIHintPanel::SetPlanIconLabel(const DataItemAIThen& row) {
  SetLabelText(AIHintText, row.hint);  // the catalogue's own text, not a key
  SetSprite(AIHintPic, row.hintAtlas, row.hintName);
}

void UIAIHintPanel::Close() {
  // Deactivates the whole object; the text and picture stay as they were until SetPlanIconLabel
  // replaces them.
  object().SetActive(false);
}

}  // namespace kestrom
