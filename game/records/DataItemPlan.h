#pragma once

#include <optional>
#include <string>

#include "game/records/InventoryItemDB.h"

namespace kestrom {

// A making plan: three parts go in, one part comes out; all by catalogue id within their kind.
struct DataItemPlan {
  // Which part array an id of a plan indexes. Not the wire's inventory code: see WireCodeOf.
  enum class ItemType : int { Body = 0, Arm = 1, Leg = 2, Head = 3, Back = 4 };

  std::string name;
  std::string iconAtlas;
  std::string iconName;
  int price = 0;
  ItemType resultType = ItemType::Body;
  int resultID = 0;
  ItemType materialType_1 = ItemType::Body;
  int materialID_1 = 0;
  ItemType materialType_2 = ItemType::Body;
  int materialID_2 = 0;
  ItemType materialType_3 = ItemType::Body;
  int materialID_3 = 0;

  friend bool operator==(const DataItemPlan&, const DataItemPlan&) = default;
};

// The plan kind of a raw int from the data, or none when it names no part kind.
std::optional<DataItemPlan::ItemType> PlanItemTypeFromInt(int value);
// The inventory code of a part of that kind: heads and back modules differ between the tables.
InventoryTypeCode WireCodeOf(DataItemPlan::ItemType type);
// The plan kind of a part's inventory code; none for cards, plans and unknown codes.
std::optional<DataItemPlan::ItemType> PlanItemTypeOf(InventoryTypeCode code);

}  // namespace kestrom
