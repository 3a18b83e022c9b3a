#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/records/Bag.h"
#include "game/records/DataBase.h"
#include "game/records/InventoryItemDB.h"
#include "game/records/Robot.h"

namespace kestrom::server {

// What a bag names in an account's items: the robot it makes (template names only), the rows it
// equips and the parts' catalogue ids. A bag position counts in the rows of one kind in row id
// order, as the client's lists do; -1 is an empty place (allowed for the head, the back and the
// cards). No row may be named twice.
struct BagContents {
  Robot robot;
  std::vector<int> equippedRows;
  RobotPartIds parts;
};

// The rows of one kind in row id order.
std::vector<InventoryItemDB> RowsOfKind(std::span<const InventoryItemDB> items,
                                        InventoryTypeCode kind);

// None, with `problem` set, when a position is outside its list, a row is named twice, or a row's
// catalogue id names nothing.
std::optional<BagContents> ResolveBag(const Bag& bag, std::span<const InventoryItemDB> items,
                                      const DataBase& catalogue, std::string* problem);

// The problem, when `robot` is not the robot its bag names (parts, cards and AND/OR switches).
std::optional<std::string> CompareRobot(const Robot& robot, const Robot& named);

// Both at once: the bag's contents when the robot is exactly what they make.
std::optional<BagContents> CheckRobotAgainstBag(const Robot& robot, const Bag& bag,
                                                std::span<const InventoryItemDB> items,
                                                const DataBase& catalogue, std::string* problem);

}  // namespace kestrom::server
