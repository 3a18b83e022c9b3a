/*
 * Ties each server record type to its table of wire members and to the name that error messages
 * use. The primary RecordFields is declared without a body, so a record works only through a
 * specialization, which the list below declares and a source file has to define.
 */
#pragma once

#include <string_view>

#include "game/records/AIBuild.h"
#include "game/records/Arena.h"
#include "game/records/Bag.h"
#include "game/records/Challenge.h"
#include "game/records/EmptyRecords.h"
#include "game/records/FieldTable.h"
#include "game/records/FriendList.h"
#include "game/records/GearBuild.h"
#include "game/records/InventoryItemDB.h"
#include "game/records/Robot.h"
#include "game/records/ShopRecords.h"
#include "game/records/User.h"

namespace kestrom {

// The wire members of each server record, in wire order; built once on first use.
template <typename Record>
const FieldTable<Record>& RecordFields();

// The record's name as errors report it.
template <typename Record>
inline constexpr std::string_view kRecordName = "record";

// An explicit specialization must be declared before anything would instantiate the primary
// template. #Type keeps the spelling given, so ShopPart is reported as "ShopPart" and not as
// ShopRow<PartGoods>.
#define KESTROM_SERVER_RECORD(Type)             \
  template <>                                   \
  const FieldTable<Type>& RecordFields<Type>(); \
  template <>                                   \
  inline constexpr std::string_view kRecordName<Type> = #Type;

// Two aliases of one type could not both stand here, as the second would redefine the first's
// name.
KESTROM_SERVER_RECORD(User)
KESTROM_SERVER_RECORD(Robot)
KESTROM_SERVER_RECORD(AIBuild)
KESTROM_SERVER_RECORD(Bag)
KESTROM_SERVER_RECORD(GearBuild)
KESTROM_SERVER_RECORD(InventoryItemDB)
KESTROM_SERVER_RECORD(RobotDB)
KESTROM_SERVER_RECORD(ArenaReplay)
KESTROM_SERVER_RECORD(UserTime)
KESTROM_SERVER_RECORD(ShopPart)
KESTROM_SERVER_RECORD(ShopAIPart)
KESTROM_SERVER_RECORD(ShopPlan)
KESTROM_SERVER_RECORD(TempShopPart)
KESTROM_SERVER_RECORD(TempShopAIPart)
KESTROM_SERVER_RECORD(TempShopPlan)
KESTROM_SERVER_RECORD(Arena)
KESTROM_SERVER_RECORD(Challenge)
KESTROM_SERVER_RECORD(FriendList)

#undef KESTROM_SERVER_RECORD

}  // namespace kestrom
