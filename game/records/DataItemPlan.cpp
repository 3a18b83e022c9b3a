/*
 * Translates between raw ints, plan part kinds and inventory codes. The two enums are matched by
 * name through switches, never by casting one to the other, because their numbers differ for some
 * kinds.
 */
#include "game/records/DataItemPlan.h"

namespace kestrom {

std::optional<DataItemPlan::ItemType> PlanItemTypeFromInt(int value) {
  // Back must stay the last enumerator for this bound to hold: 4 gives Back, 5 and -1 give none.
  if (value < 0 || value > static_cast<int>(DataItemPlan::ItemType::Back)) return std::nullopt;
  return static_cast<DataItemPlan::ItemType>(value);
}

InventoryTypeCode WireCodeOf(DataItemPlan::ItemType type) {
  switch (type) {
    case DataItemPlan::ItemType::Body:
      return InventoryTypeCode::Body;
    case DataItemPlan::ItemType::Arm:
      return InventoryTypeCode::Arm;
    case DataItemPlan::ItemType::Leg:
      return InventoryTypeCode::Leg;
    case DataItemPlan::ItemType::Head:
      return InventoryTypeCode::Head;
    case DataItemPlan::ItemType::Back:
      return InventoryTypeCode::Back;
  }
  return InventoryTypeCode::Body;  // not reached: every enumerator is handled
}

// Inverse of WireCodeOf: each part kind sent through both functions comes back unchanged.
std::optional<DataItemPlan::ItemType> PlanItemTypeOf(InventoryTypeCode code) {
  switch (code) {
    case InventoryTypeCode::Body:
      return DataItemPlan::ItemType::Body;
    case InventoryTypeCode::Arm:
      return DataItemPlan::ItemType::Arm;
    case InventoryTypeCode::Leg:
      return DataItemPlan::ItemType::Leg;
    case InventoryTypeCode::Head:
      return DataItemPlan::ItemType::Head;
    case InventoryTypeCode::Back:
      return DataItemPlan::ItemType::Back;
    default:
      return std::nullopt;
  }
}

}  // namespace kestrom
