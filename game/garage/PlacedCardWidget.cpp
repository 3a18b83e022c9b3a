/*
 * Draws a placed card and handles the parameter buttons for both placed-card widgets. Init stores
 * the place and fills the label, ChangePara passes the request to the live card in attach, and
 * Editor finds the controller above.
 */
#include "game/garage/PlacedCardWidget.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/common/LocalText.h"
#include "game/common/MessageNames.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/CardLookups.h"
#include "game/garage/UIitemIfEqu.h"
#include "game/garage/UIitemThenEqu.h"
#include "game/garage/WidgetLevels.h"
#include "game/records/DataItemCard.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

// Members are named through W, not the base, because SetPara, Unequipe and OpenParaBag are not
// declared in the base and must come from W.
template <typename W>
void PlacedCardWidget::DescribeShared(engine::ComponentDescriptor<W>& d) {
  d.Field("desLabel", &W::desLabel)
      .Field("delButton", &W::delButton)
      .Field("button", &W::button)
      .Field("slotID", &W::slotID)
      .Field("id", &W::id)
      .Field("para", &W::para)
      .Field("attach", &W::attach)
      .Field("hasPara", &W::hasPara)
      .Field("hint", &W::hint)
      .Field("paraMin", &W::paraMin)
      .Field("paraMax", &W::paraMax)
      .Field("paraVar", &W::paraVar)
      .Field("buttonSet", &W::buttonSet)
      .Operation(msg::ChangePara, &W::ChangePara)
      .Operation(msg::CloseHintSet, &W::CloseHintSet)
      .Operation(msg::SetPara, &W::SetPara)
      .Operation("Unequipe", &W::Unequipe)
      .Operation("OpenParaBag", &W::OpenParaBag);
}

// The template's body is in this source file, so another widget type needs its own instantiation
// here to link.
template void PlacedCardWidget::DescribeShared(engine::ComponentDescriptor<UIitemIfEqu>&);
template void PlacedCardWidget::DescribeShared(engine::ComponentDescriptor<UIitemThenEqu>&);

void PlacedCardWidget::Init(const DataItemCardRow* row, int slot, int place, float parameter) {
  // The place and parameter are stored even when the row is null, so a blank widget still knows
  // where it sits.
  slotID = slot;
  id = place;
  para = parameter;
  if (!row) {
    SetLabelText(desLabel, "");
    Show(hint, false);
    Show(buttonSet, false);
    SetButtonUsable(delButton, false);
    SetButtonUsable(handle(), false);
    return;
  }
  paraMin = row->para;
  paraMax = row->paraMax;
  paraVar = row->paraVar;
  // hasPara is not set here but read as found: it decides whether the description takes the number
  // and whether the hint shows.
  if (hasPara) {
    SetLabelText(desLabel, LocalText(world(), row->des, {static_cast<float>(parameter)}));
  } else {
    SetLabelText(desLabel, LocalText(world(), row->des));
  }
  Show(hint, hasPara);
}

void PlacedCardWidget::ChangePara() {
  // Does nothing when attach no longer leads to an object.
  if (engine::Object* card = attach.get()) {
    world().Send(*card, msg::ChangePara, {}, engine::Required::Yes);
  }
}

void PlacedCardWidget::CloseHintSet() {
  Show(hint, false);
  Show(buttonSet, false);
}

// Gives null when the widget sits elsewhere than kBoardLevels below the controller, so callers
// must test the result.
AIBagManager* PlacedCardWidget::Editor() {
  return ControllerAbove<AIBagManager>(object(), kBoardLevels, "AIBagManager");
}

}  // namespace kestrom
