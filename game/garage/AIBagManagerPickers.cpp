/*
 * Fills and places the editor's two popups, one listing the owned cards and the other listing the
 * values a card's parameter may take. Both come in a condition and an action look and are rebuilt
 * from nothing each time they are filled. Opening either one puts a copy of the clicked board
 * widget on the popup's panel, with the list to one side of it. The copy is held in buttonCopy,
 * which the two popups share, and closing destroys it, clears the selection and redraws the board.
 * A chosen value goes as a message to the original widget, remembered in AIitemSelected.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/CardLookups.h"
#include "game/garage/UIAIHintPanel.h"
#include "game/garage/UIIfSlotButton.h"
#include "game/garage/UIItemAIPara.h"
#include "game/garage/UIItemIf.h"
#include "game/garage/UIItemThen.h"
#include "game/garage/UIThenSlotButton.h"
#include "game/garage/UIitemIfEqu.h"
#include "game/garage/UIitemThenEqu.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

namespace {

constexpr float kPopupOffsetX = -185.0f;
constexpr int kPickerColumns = 3;
constexpr float kPickerCell = 105.0f;
constexpr float kPickerOffsetX = -180.0f;
// Left of this x the list opens to the right of the copied widget, otherwise to its left: x = 99
// puts the view at 354, and x = 100 puts it at -160.5.
constexpr float kViewSwitchX = 100.0f;
constexpr float kViewRight = 255.0f;
constexpr float kViewLeft = -260.5f;

struct PopupLook {
  const char* frame;
  const char* back;
  const char* thumb;
};
constexpr PopupLook kIfLook{"frame_ai_if_popup", "scroll_green", "scroll_bar_green"};
constexpr PopupLook kThenLook{"frame_ai_then_popup", "scroll_blue", "scroll_bar_blue"};

void Paint(const PopupLook& look, const engine::ObjectHandle& frame,
           const engine::ObjectHandle& back, const engine::ObjectHandle& thumb) {
  SetSprite(frame, "", look.frame);
  SetSprite(back, "", look.back);
  SetSprite(thumb, "", look.thumb);
}

void ResetScroll(const engine::ObjectHandle& view) {
  if (auto* scroll = ComponentOn<engine::ui::UIScrollView>(view)) scroll->ResetPosition();
}

// A tile whose card names nothing of the catalogue: drawn, blank, not clickable.
void Blank(engine::Object& tile) {
  SetButtonUsable(tile.handle(), false);
}

}  // namespace

// Works on a copy because the placement refers to cards by their number in the owned list, whose
// order must not change. The sort is stable, so cards with equal ids keep their owned order.
std::vector<BagItem> AIBagManager::SortListByID(const std::vector<BagItem>& list) {
  std::vector<BagItem> sorted = list;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const BagItem& a, const BagItem& b) { return a.id < b.id; });
  return sorted;
}

void AIBagManager::InitBagIf() {
  FillCardPopup(false);
}
void AIBagManager::InitBagThen() {
  FillCardPopup(true);
}

// Rebuilds the card list in the chosen look. With no owned list bound, the popup is still painted
// and cleared, and simply stays empty.
void AIBagManager::FillCardPopup(bool thenCards) {
  Paint(thenCards ? kThenLook : kIfLook, frameAIBag, scrollbarAIbagBack, scrollbarAIbagThumb);
  ClearRows(world(), AIBag);
  const std::vector<BagItem>* owned = thenCards ? bagThen : bagIf;
  if (owned) {
    const std::vector<BagItem> sorted = SortListByID(*owned);
    const DataBase* catalogue = Catalogue();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      const BagItem& card = sorted[i];
      // The cell follows the index in the sorted list, so a tile that is blank or could not be
      // made leaves its gap and the others do not move up.
      const GridCell cell = GridPlace(static_cast<int>(i), maxColumns, padding, width, height);
      engine::Object* tile = MakeRow(world(), thenCards ? ThenItemTemplate : IfItemTemplate, AIBag,
                                     cell.x + kPopupOffsetX, cell.y);
      if (!tile) continue;
      tile->SetName(fmt::format("Tile_{}", i));
      if (thenCards) {
        // Emptied for each tile, so a blank tile does not leave the previous tile's row behind.
        tempDataThen.reset();
        const DataItemAIThen* row = ThenRowOf(catalogue, &card, "the card popup");
        auto* widget = tile->GetComponent<UIItemThen>();
        if (!row || !widget) {
          Blank(*tile);
          continue;
        }
        tempDataThen = *row;
        // The tile is given the card's own bagID and not i, since sorting has separated the tile
        // order from the owned order.
        widget->InitThen(*row, card.isEquipped, card.bagID);
      } else {
        tempDataIf.reset();
        const DataItemAIIf* row = IfRowOf(catalogue, &card, "the card popup");
        auto* widget = tile->GetComponent<UIItemIf>();
        if (!row || !widget) {
          Blank(*tile);
          continue;
        }
        tempDataIf = *row;
        widget->InitIf(*row, card.isEquipped, card.bagID);
      }
    }
  }
  ResetScroll(scrollView);
}

// Makes a twin of the clicked place or card widget. The component found on it selects the
// template, and an object with none of the four is logged and gives null.
engine::Object* AIBagManager::CopyBeside(engine::Object& button) {
  // The copy is made from the template the clicked object came from, with its texts.
  std::string_view name;
  if (button.GetComponent<UIIfSlotButton>()) name = IfSlotTemplate;
  if (button.GetComponent<UIThenSlotButton>()) name = ThenSlotTemplate;
  if (button.GetComponent<UIitemIfEqu>()) name = IfItemEquippedTem;
  if (button.GetComponent<UIitemThenEqu>()) name = ThenItemEquippedTem;
  auto* resources = world().GetService<engine::Resources>();
  if (name.empty() || !resources) {
    engine::LogError("the AI editor cannot copy \"{}\" beside its popup", button.Path());
    return nullptr;
  }
  engine::Object* copy =
      resources->Instantiate(name, button.position(), button.rotation(), &button);
  if (!copy) return nullptr;
  std::vector<engine::ui::UILabel*> from;
  std::vector<engine::ui::UILabel*> to;
  for (engine::Object* child : button.children()) {
    // The copy has just been made a child of the button, so it is skipped; otherwise its own
    // labels would count among the source texts.
    if (child != copy) child->GetComponentsInChildren(from);
  }
  copy->GetComponentsInChildren(to);
  // Labels are paired by order, and the shorter list sets the limit, so surplus labels on either
  // side are left alone.
  for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i)
    to[i]->SetText(from[i]->text());
  return copy;
}

namespace {

void ShowSprite(engine::Object& copy) {
  if (auto* sprite = copy.GetComponent<engine::ui::UISprite>()) sprite->SetEnabled(true);
}

// Moves the copy onto the panel and opens the list beside it. The move comes first because x has
// to be measured within the panel. It also takes the copy out from under the board widget, which
// the next InitSlot clears away.
void Beside(engine::Object& copy, engine::Object& panel, const engine::ObjectHandle& view) {
  copy.SetParent(&panel, true);
  const float x = copy.localPosition().x;
  if (engine::Object* v = view.get()) {
    v->SetLocalPosition({x < kViewSwitchX ? x + kViewRight : x + kViewLeft, 0.0f, 0.0f});
  }
}

}  // namespace

void AIBagManager::ViewAIBag(engine::Object& button) {
  engine::Object* copy = CopyBeside(button);
  if (!copy || !panelAIBag.get()) return;
  ShowSprite(*copy);
  if (engine::Object* first = copy->child(0)) {
    if (auto* label = first->GetComponent<engine::ui::UILabel>()) label->SetEnabled(true);
  }
  Beside(*copy, *panelAIBag.get(), AIBagView);
  buttonCopy = copy->handle();
  Show(panelAIBag, true);
}

// Opens the parameter picker for a card on the board. The original widget is remembered, not the
// copy, because ChangePara has to reach the one on the board.
void AIBagManager::ViewAIParaBag(engine::Object& widget) {
  AIitemSelected = widget.handle();
  engine::Object* copy = CopyBeside(widget);
  if (!copy || !panelAIParaBag.get()) return;
  world().Send(*copy, msg::CloseHintSet, {}, engine::Required::Yes);
  ShowSprite(*copy);
  Beside(*copy, *panelAIParaBag.get(), AIParaBagView);
  buttonCopy = copy->handle();
  Show(panelAIParaBag, true);
}

// The selection is cleared before the redraw, so a late ChangeIf or ChangeThen finds rule 0 and
// does nothing. The copy sits on the panel, where InitSlot does not clear it, and has to be
// destroyed separately.
void AIBagManager::CloseAIBag() {
  Show(panelAIBag, false);
  IfSlotSelected = 0;
  ThenSlotSelected = 0;
  InitSlot();
  if (engine::Object* copy = buttonCopy.get()) world().Destroy(*copy);
}

void AIBagManager::CloseAIParaBag() {
  Show(panelAIParaBag, false);
  IfSlotSelected = 0;
  ThenSlotSelected = 0;
  InitSlot();
  if (engine::Object* copy = buttonCopy.get()) world().Destroy(*copy);
}

// Fills the hint before showing it. If the card has no catalogue row, the panel stays as it was.
void AIBagManager::HintThen(int bagID) {
  const DataItemAIThen* row =
      bagThen ? ThenRowAt(Catalogue(), *bagThen, bagID, "the card hint") : nullptr;
  if (!row) return;
  if (auto* panel = ComponentOn<UIAIHintPanel>(AIHintPanel)) panel->SetPlanIconLabel(*row);
  Show(AIHintPanel, true);
}

void AIBagManager::InitBagParaIf(int min, int max, int var) {
  FillPicker(min, max, var, false);
}
void AIBagManager::InitBagParaThen(int min, int max, int var) {
  FillPicker(min, max, var, true);
}

// Lists the values from min to max in steps of var, both ends included where the steps meet them:
// 0 to 10 by 5 gives three buttons. If min is above max, the loop never runs and the list is
// empty.
void AIBagManager::FillPicker(int min, int max, int var, bool thenCards) {
  Paint(thenCards ? kThenLook : kIfLook, frameAIParaBag, scrollbarAIParabagBack,
        scrollbarAIParabagThumb);
  ClearRows(world(), AIParaBag);
  // Counted in a wider type, so a range ending at the int limit ends; a step that does not
  // climb lists the lowest value once instead of forever.
  const long long step = var > 0 ? var : static_cast<long long>(max) - min + 1;
  int n = 0;
  for (long long v = min; v <= max; v += step, ++n) {
    // Cells are placed by their centres, three to a row. With padding 10, values 0, 1 and 2 sit at
    // x = -117.5, -12.5 and 92.5, and value 3 starts the next row.
    const float x = (static_cast<float>(n % kPickerColumns) + 0.5f) * kPickerCell +
                    static_cast<float>(padding) + kPickerOffsetX;
    const float y = static_cast<float>(-padding) -
                    (static_cast<float>(n / kPickerColumns) + 0.5f) * static_cast<float>(height);
    engine::Object* button =
        MakeRow(world(), thenCards ? ThenParaTemplate : IfParaTemplate, AIParaBag, x, y);
    if (button) button->SetName(fmt::format("Value_{}", n));
    if (auto* value = button ? button->GetComponent<UIItemAIPara>() : nullptr) {
      value->InitPara(static_cast<int>(v));
    }
  }
  ResetScroll(scrollView);
}

// Passes the value to the remembered widget. If a redraw has removed that widget in the meantime,
// the handle gives null and the choice is dropped.
void AIBagManager::ChangePara(int para) {
  if (engine::Object* widget = AIitemSelected.get()) {
    world().Send(*widget, msg::SetPara, para, engine::Required::Yes);
  }
}

}  // namespace kestrom
