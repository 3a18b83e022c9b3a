#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/records/RuleShape.h"

namespace kestrom {

// Which bag positions the player's robot has equipped; -1 marks an empty place. Rule n of the
// program is entry n - 1 of each array: AI_If_bag_id[n - 1] is condition A of rule n,
// AI_If1_bag_id[n - 1] its condition B, AI_If_bag_type[n - 1] its AND/OR switch (true = OR).
struct DataPlayerBag {
  int id = 0;  // the server's id of the bag record, carried through
  int body_bag_id = 0;
  int left_bag_id = 0;
  int right_bag_id = 0;
  int leg_bag_id = 0;
  int head_bag_id = 0;  // -1 = no head
  int back_bag_id = 0;  // -1 = no back module
  std::array<int, kRulesPerProgram> AI_If_bag_id{};
  std::array<int, kRulesPerProgram> AI_If1_bag_id{};
  std::array<bool, kRulesPerProgram> AI_If_bag_type{};
  // Action slots of each rule. A fresh record has no lists; every record built from the server or
  // from a saved program has six entries per rule.
  std::array<std::optional<std::vector<int>>, kRulesPerProgram> AI_then_bag_id;

  friend bool operator==(const DataPlayerBag&, const DataPlayerBag&) = default;
};

// Action slot `slot` of a rule's list, or -1 when the list is absent or shorter.
inline int ActionPosition(const std::optional<std::vector<int>>& actions, int slot) {
  if (!actions || slot < 0 || static_cast<std::size_t>(slot) >= actions->size()) return -1;
  return (*actions)[slot];
}

}  // namespace kestrom
