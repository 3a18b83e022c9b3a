#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/records/RuleShape.h"
#include "game/records/User.h"

namespace kestrom {

// One rule of a saved program, cards as bag positions (-1 empty once the client fills them).
struct AIBuildRule {
  int IfId = 0;
  int Ifp = 0;
  int If1Id = 0;
  int If1p = 0;
  bool Iftype = false;
  std::array<int, kActionsPerRule> ThenId{};
  std::array<int, kActionsPerRule> Thenp{};

  friend bool operator==(const AIBuildRule&, const AIBuildRule&) = default;
};

// A saved, named AI program. On the wire all action places come as one block before all action
// parameters, unlike `Robot`.
struct AIBuild {
  int ID = 0;
  std::optional<kestrom::User> User;
  std::optional<std::string> Name;
  std::array<AIBuildRule, kRulesPerProgram> program;

  friend bool operator==(const AIBuild&, const AIBuild&) = default;
};

}  // namespace kestrom
