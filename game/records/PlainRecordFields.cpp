// The server records without repeated properties, member by member in wire order.
#include "game/records/RecordFields.h"

namespace kestrom {

namespace {

// Parts and cards in the shop share their wire members.
template <typename Row>
FieldTable<Row> ShopRowFields() {
  // Property takes the record type from the member pointer, so Row has to declare these members
  // itself: a pointer to an inherited member would give a field of the base class, which does not
  // fit this table.
  return {
      Property<&Row::ID>("ID"),         Property<&Row::Type>("Type"),
      Property<&Row::ItemID>("ItemID"), Property<&Row::Price>("Price"),
      Property<&Row::Sold>("Sold"),
  };
}

// Same five leading members as ShopRowFields, with the row's User last. A Row lacking one of the
// six names fails to compile.
template <typename Row>
FieldTable<Row> TempShopRowFields() {
  return {
      Property<&Row::ID>("ID"),         Property<&Row::Type>("Type"),
      Property<&Row::ItemID>("ItemID"), Property<&Row::Price>("Price"),
      Property<&Row::Sold>("Sold"),     Property<&Row::User>("User"),
  };
}

}  // namespace

// The table is built on the first call and shared by later ones; the language makes that first
// build thread-safe.
template <>
const FieldTable<User>& RecordFields<User>() {
  // Password is bound to no member of User, so its record type is spelled out instead of being
  // taken from a member pointer. It still holds third place in the wire order.
  static const FieldTable<User> table = {
      Property<&User::ID>("ID"),
      Property<&User::Username>("Username"),
      DiscardedProperty<User>("Password"),
      Property<&User::Gold>("Gold"),
      Property<&User::Gem>("Gem"),
      Property<&User::StageId>("StageId"),
      Property<&User::RobotEnemyID>("RobotEnemyID"),
      Property<&User::EnemyTodayNum>("EnemyTodayNum"),
      Property<&User::IsInTutorial>("IsInTutorial"),
      Property<&User::RefreshTimes>("RefreshTimes"),
      Property<&User::IsVIP>("IsVIP"),
      Property<&User::IsOpenArena>("IsOpenArena"),
      Property<&User::AD>("AD"),
      Property<&User::Environment>("Environment"),
  };
  // The vector is const and lives until the program ends, so references to its fields stay valid.
  return table;
}

// The six part positions are all ints, so the compiler cannot notice a member paired with the
// wrong name: LeftId listed as "RightId" would build and swap the arms.
template <>
const FieldTable<GearBuild>& RecordFields<GearBuild>() {
  static const FieldTable<GearBuild> table = {
      Property<&GearBuild::ID>("ID"),           Property<&GearBuild::Name>("Name"),
      Property<&GearBuild::BodyId>("BodyId"),   Property<&GearBuild::LeftId>("LeftId"),
      Property<&GearBuild::RightId>("RightId"), Property<&GearBuild::LegId>("LegId"),
      Property<&GearBuild::HeadId>("HeadId"),   Property<&GearBuild::BackId>("BackId"),
  };
  return table;
}

// InventoryType is bound as a bare int, so a value such as 7 passes through this table unchanged;
// InventoryTypeFromWire is where it turns out to be no known kind.
template <>
const FieldTable<InventoryItemDB>& RecordFields<InventoryItemDB>() {
  static const FieldTable<InventoryItemDB> table = {
      Property<&InventoryItemDB::ID>("ID"),
      Property<&InventoryItemDB::InventoryType>("InventoryType"),
      Property<&InventoryItemDB::InventoryID>("InventoryID"),
      Property<&InventoryItemDB::IsEquipped>("IsEquipped"),
      Property<&InventoryItemDB::User>("User"),
  };
  return table;
}

// An empty table still gives the type a RecordFields entry, so code generic over records can loop
// over it and simply find no members.
template <>
const FieldTable<RobotDB>& RecordFields<RobotDB>() {
  static const FieldTable<RobotDB> table;
  return table;
}

template <>
const FieldTable<ArenaReplay>& RecordFields<ArenaReplay>() {
  static const FieldTable<ArenaReplay> table;
  return table;
}

template <>
const FieldTable<UserTime>& RecordFields<UserTime>() {
  static const FieldTable<UserTime> table;
  return table;
}

// ShopPart and ShopAIPart list the same names but need separate tables, because the field
// accessors are typed by record.
template <>
const FieldTable<ShopPart>& RecordFields<ShopPart>() {
  static const FieldTable<ShopPart> table = ShopRowFields<ShopPart>();
  return table;
}

template <>
const FieldTable<ShopAIPart>& RecordFields<ShopAIPart>() {
  static const FieldTable<ShopAIPart> table = ShopRowFields<ShopAIPart>();
  return table;
}

// A plan row has no Type and adds Star, so ShopRowFields does not fit it.
template <>
const FieldTable<ShopPlan>& RecordFields<ShopPlan>() {
  static const FieldTable<ShopPlan> table = {
      Property<&ShopPlan::ID>("ID"),       Property<&ShopPlan::ItemID>("ItemID"),
      Property<&ShopPlan::Price>("Price"), Property<&ShopPlan::Sold>("Sold"),
      Property<&ShopPlan::Star>("Star"),
  };
  return table;
}

// Differs from the ShopPart table by the trailing User member.
template <>
const FieldTable<TempShopPart>& RecordFields<TempShopPart>() {
  static const FieldTable<TempShopPart> table = TempShopRowFields<TempShopPart>();
  return table;
}

template <>
const FieldTable<TempShopAIPart>& RecordFields<TempShopAIPart>() {
  static const FieldTable<TempShopAIPart> table = TempShopRowFields<TempShopAIPart>();
  return table;
}

// Has neither Type nor Star, so this list is written out rather than taken from TempShopRowFields
// or copied from ShopPlan.
template <>
const FieldTable<TempShopPlan>& RecordFields<TempShopPlan>() {
  static const FieldTable<TempShopPlan> table = {
      Property<&TempShopPlan::ID>("ID"),       Property<&TempShopPlan::ItemID>("ItemID"),
      Property<&TempShopPlan::Price>("Price"), Property<&TempShopPlan::Sold>("Sold"),
      Property<&TempShopPlan::User>("User"),
  };
  return table;
}

// User and UserID are separate wire members, as are WinID and WinUserID. The table neither derives
// one from the other nor checks that they agree.
template <>
const FieldTable<Arena>& RecordFields<Arena>() {
  static const FieldTable<Arena> table = {
      Property<&Arena::ID>("ID"),
      Property<&Arena::User>("User"),
      Property<&Arena::UserID>("UserID"),
      Property<&Arena::Status>("Status"),
      Property<&Arena::RobotID>("RobotID"),
      Property<&Arena::RobotID2>("RobotID2"),
      Property<&Arena::OwnerBonus>("OwnerBonus"),
      Property<&Arena::WinnerBonus>("WinnerBonus"),
      Property<&Arena::EnemyTime>("EnemyTime"),
      Property<&Arena::UploadTime>("UploadTime"),
      Property<&Arena::EnemyID>("EnemyID"),
      Property<&Arena::WinID>("WinID"),
      Property<&Arena::Name>("Name"),
      Property<&Arena::SuccessTime>("SuccessTime"),
      Property<&Arena::Score>("Score"),
      Property<&Arena::WinUserID>("WinUserID"),
  };
  return table;
}

// The three robot ids are distinct members, so they are three single properties with slot 0, not
// one repeated property told apart by slot.
template <>
const FieldTable<Challenge>& RecordFields<Challenge>() {
  static const FieldTable<Challenge> table = {
      Property<&Challenge::ID>("ID"),
      Property<&Challenge::UserID>("UserID"),
      Property<&Challenge::UserName>("UserName"),
      Property<&Challenge::WinTimes>("WinTimes"),
      Property<&Challenge::Robot1ID>("Robot1ID"),
      Property<&Challenge::Robot2ID>("Robot2ID"),
      Property<&Challenge::Robot3ID>("Robot3ID"),
      Property<&Challenge::IsWin>("IsWin"),
      Property<&Challenge::UserScore>("UserScore"),
  };
  return table;
}

// The member's type decides how a field is handled: UserID and FriendID point to optional User
// records and so count as nested objects, while FriendIDint is a plain int.
template <>
const FieldTable<FriendList>& RecordFields<FriendList>() {
  static const FieldTable<FriendList> table = {
      Property<&FriendList::ID>("ID"),
      Property<&FriendList::UserID>("UserID"),
      Property<&FriendList::FriendID>("FriendID"),
      Property<&FriendList::FriendIDint>("FriendIDint"),
      Property<&FriendList::FriendName>("FriendName"),
      Property<&FriendList::Status>("Status"),
  };
  return table;
}

}  // namespace kestrom
