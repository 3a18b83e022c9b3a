/*
 * Draws the owned cards as two grids of tiles and keeps the row ids marked for deletion. InitData
 * finds the store, points bagIf and bagThen at its lists, drops marks of cards no longer owned and
 * lets InitAIBag rebuild both grids; AddItemInList and RemoveItemInList then change the marks.
 * These live in deleteList and not in the tiles, so a rebuilt grid can show them again. Until
 * InitData has set the two pointers, InitAIBag has nothing to draw.
 */
#include "game/garage/AIDeleteManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UIScrollView.h"
#include "game/common/ComponentOn.h"
#include "game/garage/CardLookups.h"
#include "game/garage/UIItemIfDel.h"
#include "game/garage/UIItemThenDel.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

namespace {

// The grids' left edge on the screen.
constexpr float kGridOffsetX = -260.0f;

void ResetScroll(const engine::ObjectHandle& view) {
  if (auto* scroll = ComponentOn<engine::ui::UIScrollView>(view)) scroll->ResetPosition();
}

}  // namespace

void AIDeleteManager::Describe(engine::ComponentDescriptor<AIDeleteManager>& d) {
  d.Field("bagData", &AIDeleteManager::bagData)
      .Field("itemDatabase", &AIDeleteManager::itemDatabase)
      .Field("IfItemTemplate", &AIDeleteManager::IfItemTemplate)
      .Field("ThenItemTemplate", &AIDeleteManager::ThenItemTemplate)
      .Field("AIIfBag", &AIDeleteManager::AIIfBag)
      .Field("AIThenBag", &AIDeleteManager::AIThenBag)
      .Field("scrollViewIf", &AIDeleteManager::scrollViewIf)
      .Field("scrollViewThen", &AIDeleteManager::scrollViewThen)
      .Field("deleteHint", &AIDeleteManager::deleteHint)
      .Field("aiDeleteRequest", &AIDeleteManager::aiDeleteRequest)
      .Field("maxColumns", &AIDeleteManager::maxColumns)
      .Field("padding", &AIDeleteManager::padding)
      .Field("width", &AIDeleteManager::width)
      .Field("height", &AIDeleteManager::height)
      .Operation("InitData", &AIDeleteManager::InitData)
      .Operation("InitAIBag", &AIDeleteManager::InitAIBag)
      .Operation("AddItemInList", &AIDeleteManager::AddItemInList)
      .Operation("RemoveItemInList", &AIDeleteManager::RemoveItemInList)
      .Operation("OpenDeleteHint", &AIDeleteManager::OpenDeleteHint)
      .Operation("CloseDeleteHint", &AIDeleteManager::CloseDeleteHint)
      .Operation("ClearDelList", &AIDeleteManager::ClearDelList);
}

KESTROM_REGISTER_COMPONENT(AIDeleteManager);

const DataBase* AIDeleteManager::Catalogue() const {
  if (auto* found = ComponentOn<DataBase>(itemDatabase)) return found;
  return world().FindComponent<DataBase>();
}

void AIDeleteManager::InitData() {
  BagManager* bag = ComponentOn<BagManager>(bagData);
  if (!bag) bag = world().FindComponent<BagManager>();
  if (!bag) {
    engine::LogError("AIDeleteManager: no inventory store; the grids stay empty");
    // With both pointers null, a later InitAIBag clears the grids and draws no tiles.
    bagIf = bagThen = nullptr;
    return;
  }
  bagIf = &bag->BagIf;
  bagThen = &bag->BagThen;
  // Needs the two pointers set above, and comes before the drawing because the tiles ask Listed
  // for their mark.
  DropUnowned();
  InitAIBag();
}

// Sorts a copy, because saved placements name cards by their position in BagIf and BagThen, and
// reordering those lists would make a position name another card. The stable sort keeps cards with
// equal ids in bag order.
std::vector<BagItem> AIDeleteManager::SortListByID(const std::vector<BagItem>& list) {
  std::vector<BagItem> sorted = list;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const BagItem& a, const BagItem& b) { return a.id < b.id; });
  return sorted;
}

void AIDeleteManager::InitAIBag() {
  const DataBase* catalogue = Catalogue();
  ClearRows(world(), AIIfBag);
  if (bagIf) {
    const std::vector<BagItem> sorted = SortListByID(*bagIf);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      const DataItemAIIf* row = IfRowOf(catalogue, &sorted[i], "the deletion screen");
      // A card without a catalogue row is skipped but i still advances, so its cell stays empty
      // and later tiles keep their places.
      if (!row) continue;
      const GridCell cell = GridPlace(static_cast<int>(i), maxColumns, padding, width, height);
      engine::Object* tile =
          MakeRow(world(), IfItemTemplate, AIIfBag, cell.x + kGridOffsetX, cell.y);
      if (tile) tile->SetName(fmt::format("Tile_{}", i));
      if (auto* widget = tile ? tile->GetComponent<UIItemIfDel>() : nullptr) {
        // The tile gets the server row id in index, not the catalogue id: two owned copies of one
        // card share id but can be marked separately.
        widget->InitIf(*row, sorted[i].index, Listed(sorted[i].index));
      }
    }
  }
  ResetScroll(scrollViewIf);
  ClearRows(world(), AIThenBag);
  if (bagThen) {
    // The action grid follows the same steps and asks the same deleteList, so one list holds the
    // marks of both grids.
    const std::vector<BagItem> sorted = SortListByID(*bagThen);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      const DataItemAIThen* row = ThenRowOf(catalogue, &sorted[i], "the deletion screen");
      if (!row) continue;
      const GridCell cell = GridPlace(static_cast<int>(i), maxColumns, padding, width, height);
      engine::Object* tile =
          MakeRow(world(), ThenItemTemplate, AIThenBag, cell.x + kGridOffsetX, cell.y);
      if (tile) tile->SetName(fmt::format("Tile_{}", i));
      if (auto* widget = tile ? tile->GetComponent<UIItemThenDel>() : nullptr) {
        widget->InitThen(*row, sorted[i].index, Listed(sorted[i].index));
      }
    }
  }
  ResetScroll(scrollViewThen);
}

bool AIDeleteManager::Listed(int rowId) const {
  return std::find(deleteList.begin(), deleteList.end(), rowId) != deleteList.end();
}

// The list outlives a way out that skips ExitAIDelete (the return to the login form); ids of
// cards no longer owned must not be sent with the next confirm.
void AIDeleteManager::DropUnowned() {
  // An id stays if either list has a card with that row id, and the ids that stay keep their
  // marking order. A null list counts as owning nothing; with both null every mark would go, but
  // InitData returns before calling this in that case.
  std::erase_if(deleteList, [&](int rowId) {
    for (const auto* list : {bagIf, bagThen}) {
      if (!list) continue;
      for (const BagItem& card : *list) {
        if (card.index == rowId) return false;
      }
    }
    return true;
  });
}

void AIDeleteManager::AddItemInList(int rowId) {
  // Marking a card twice leaves one entry, so a row id is not listed twice.
  if (!Listed(rowId)) deleteList.push_back(rowId);
}

void AIDeleteManager::RemoveItemInList(int rowId) {
  std::erase(deleteList, rowId);
}

void AIDeleteManager::OpenDeleteHint() {
  // With nothing marked there is nothing to confirm, so the panel is not opened.
  if (!deleteList.empty()) Show(deleteHint, true);
}

void AIDeleteManager::CloseDeleteHint() {
  Show(deleteHint, false);
}

void AIDeleteManager::ClearDelList() {
  // Empties the list without touching the tiles; those drawn as marked change when the grids are
  // next rebuilt.
  deleteList.clear();
}

}  // namespace kestrom
