#pragma once

#include <array>
#include <optional>

#include "game/records/RuleShape.h"
#include "game/records/User.h"

namespace kestrom {

// The equipped cards of one rule, as bag positions.
struct BagRule {
  int IfId = 0;
  int If1Id = 0;
  bool Iftype = false;
  std::array<int, kActionsPerRule> ThenId{};

  friend bool operator==(const BagRule&, const BagRule&) = default;
};

// Which bag positions the robot has equipped. Wire order: the parts (head and back before the
// leg), the condition pairs of every rule, the AND/OR switches, then the 48 action places.
struct Bag {
  int ID = 0;
  std::optional<kestrom::User> User;
  int BodyId = 0;
  int LeftArmId = 0;
  int RightArmId = 0;
  int HeadId = 0;
  int BackId = 0;
  int LegId = 0;
  std::array<BagRule, kRulesPerProgram> program;

  friend bool operator==(const Bag&, const Bag&) = default;
};

}  // namespace kestrom
