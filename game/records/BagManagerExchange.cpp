/*
 * Translates between the server's records and the store: the bag record and the placement, the
 * inventory rows and the lists per kind, and the build replies and the slots. A position is an
 * item's place within the list of its own kind, counted in the order the rows arrive, so the row
 * order gives the placement its meaning. BagDBToData and ListDBToBag set no marks, so InitData has
 * to follow them.
 */
#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/records/BagManager.h"

namespace kestrom {

namespace {

// Inventory codes in the order the lists go to the server; plans are never sent.
constexpr InventoryTypeCode kSentKinds[] = {
    InventoryTypeCode::Body,     InventoryTypeCode::Arm,  InventoryTypeCode::Leg,
    InventoryTypeCode::Head,     InventoryTypeCode::Back, InventoryTypeCode::IfCard,
    InventoryTypeCode::ThenCard,
};

}  // namespace

void BagManager::BagDBToData(const Bag& bag) {
  // Built apart from the live placement and moved in whole, so a field that the record does not
  // carry takes its default instead of keeping an old value.
  DataPlayerBag placement;
  placement.id = bag.ID;
  placement.body_bag_id = bag.BodyId;
  placement.left_bag_id = bag.LeftArmId;
  placement.right_bag_id = bag.RightArmId;
  placement.leg_bag_id = bag.LegId;
  placement.head_bag_id = bag.HeadId;
  placement.back_bag_id = bag.BackId;
  for (int n = 0; n < kRulesPerProgram; ++n) {
    const BagRule& rule = bag.program[n];
    placement.AI_If_bag_id[n] = rule.IfId;
    placement.AI_If1_bag_id[n] = rule.If1Id;
    placement.AI_If_bag_type[n] = rule.Iftype;
    placement.AI_then_bag_id[n] = std::vector<int>(rule.ThenId.begin(), rule.ThenId.end());
  }
  dataPlayerBag = std::move(placement);
  // The server's placement is the truth now; a making still waiting for its reply would shift
  // positions that no longer mean what they did.
  if (pendingMake) {
    engine::LogWarning(
        "BagManager: a new placement arrived; the waiting making's placement is dropped");
    pendingMake.reset();
  }
}

void BagManager::ListDBToBag(std::span<const InventoryItemDB> items) {
  // The count is capped at the largest int, because a bigger size would not survive the
  // conversion.
  bagListCount = static_cast<int>(std::min<std::size_t>(
      items.size(), static_cast<std::size_t>(std::numeric_limits<int>::max())));
  // All eight lists are emptied first, so a kind for which no row arrives ends up empty instead of
  // keeping its old items.
  for (auto* list : {&BagBody, &BagArm, &BagLeg, &BagHead, &BagBack, &BagIf, &BagThen, &BagPlan}) {
    *list = {};
  }
  for (const InventoryItemDB& row : items) {
    const auto kind = InventoryTypeFromWire(row.InventoryType);
    if (!kind) continue;  // kinds no list holds still count in bagListCount
    std::vector<BagItem>* list = ListOf(*kind);
    // The size before the append is the new item's position. Rows of the kinds arm, body, arm get
    // the positions 0, 0 and 1.
    const int position = *kind == InventoryTypeCode::Plan ? 0 : static_cast<int>(list->size());
    list->push_back(BagItem{row.InventoryID, false, row.ID, position});
  }
}

Bag BagManager::DataToBagDB(const DataPlayerBag& placement) const {
  Bag bag;
  bag.ID = placement.id;
  bag.BodyId = placement.body_bag_id;
  bag.LeftArmId = placement.left_bag_id;
  bag.RightArmId = placement.right_bag_id;
  bag.LegId = placement.leg_bag_id;
  bag.HeadId = placement.head_bag_id;
  bag.BackId = placement.back_bag_id;
  for (int n = 0; n < kRulesPerProgram; ++n) {
    BagRule& rule = bag.program[n];
    rule.IfId = placement.AI_If_bag_id[n];
    rule.If1Id = placement.AI_If1_bag_id[n];
    rule.Iftype = placement.AI_If_bag_type[n];
    // A rule without an action list sends six empty places.
    for (int c = 0; c < kActionsPerRule; ++c) {
      rule.ThenId[c] = ActionPosition(placement.AI_then_bag_id[n], c);
    }
  }
  return bag;
}

std::vector<InventoryItemDB> BagManager::BagToListDB() const {
  std::vector<InventoryItemDB> rows;
  // Rows go out kind by kind, not in the order they came in. Within a kind the list order is kept,
  // so reading these rows back with ListDBToBag gives each item the same position. Only the kind
  // and the catalogue id are filled in; the row id keeps its default.
  for (InventoryTypeCode kind : kSentKinds) {
    const std::vector<BagItem>* list = ListOf(kind);
    // The list is never null here, because ListOf has a case for each code in `kSentKinds`.
    for (const BagItem& item : *list) {
      InventoryItemDB row;
      row.InventoryType = static_cast<int>(kind);
      row.InventoryID = item.id;
      rows.push_back(row);
    }
  }
  return rows;
}

namespace {

// Slots past the reply's last entry are emptied the same way a reset empties them.
template <typename Slot, typename Record, typename Convert>
void StoreSlots(std::vector<Slot>& slots, std::span<const Record> received, Convert convert,
                const char* what) {
  if (received.size() > slots.size()) {
    engine::LogWarning(
        "BagManager: the reply carried {} {}, there are {} slots; the rest are dropped",
        received.size(), what, slots.size());
  }
  // Running over the slots and not over the entries keeps the number of slots fixed. With 5 slots,
  // a reply of 2 entries fills slots 0 and 1 and empties 2 to 4, while a reply of 7 fills all five
  // and its last two entries are never read.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i < received.size()) {
      slots[i] = convert(received[i]);
    } else {
      slots[i].ID = 0;
      slots[i].Name = std::string();
    }
  }
}

}  // namespace

void BagManager::StoreAIBuilds(std::span<const AIBuild> builds) {
  StoreSlots(aiBuild, builds, &kestrom::AiBuildToDataAIbuild, "AI programs");
}

void BagManager::StoreGearBuilds(std::span<const GearBuild> builds) {
  StoreSlots(gearBuild, builds, &kestrom::GearBuildToDataGearBuild, "gear builds");
}

}  // namespace kestrom
