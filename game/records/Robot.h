#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/records/RuleShape.h"
#include "game/records/User.h"

namespace kestrom {

// One action slot of a rule: wire `Then`rc and `Then`rc`p`.
struct RobotAction {
  std::optional<std::string> Then;  // template name of the Then-card, unset when empty
  int Thenp = 0;

  friend bool operator==(const RobotAction&, const RobotAction&) = default;
};

// One rule: wire `If`n, `If`n`p`, `If`n`1`, `If`n`1p`, `If`n`type`, then its actions.
struct RobotRule {
  std::optional<std::string> If;  // condition A's card template, unset when empty
  int Ifp = 0;
  std::optional<std::string> If1;  // condition B's card template
  int If1p = 0;
  bool Iftype = false;  // true joins the conditions with OR
  std::array<RobotAction, kActionsPerRule> actions;

  friend bool operator==(const RobotRule&, const RobotRule&) = default;
};

// A battle-ready robot as the server keeps it: parts and cards by template name.
struct Robot {
  int ID = 0;
  std::optional<std::string> Body;
  std::optional<std::string> LeftArm;
  std::optional<std::string> RightArm;
  std::optional<std::string> Leg;
  std::optional<std::string> Head;
  std::optional<std::string> Back;
  std::array<RobotRule, kRulesPerProgram> program;  // rule n is program[n - 1]
  std::optional<kestrom::User> User;
  int Score = 0;
  int Rules = 0;  // the battle rule the battle flow applies to this robot
  int Review = 0;

  friend bool operator==(const Robot&, const Robot&) = default;
};

}  // namespace kestrom
