#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/records/AIBuild.h"
#include "game/records/DataPlayer.h"
#include "game/records/RuleShape.h"

namespace kestrom {

// One rule of a saved program: cards as bag positions (-1 empty) with their parameters. Rule n
// holds If{n}Id/If{n}p (condition A), If{n}1Id/If{n}1p (condition B), If{n}Type and the six
// action places Then{n}1Id ... Then{n}6Id with Then{n}1p ... Then{n}6p.
struct DataAIBuildRule {
  int IfId = 0;
  int Ifp = 0;
  int If1Id = 0;
  int If1p = 0;
  bool IfType = false;  // true joins the conditions with OR
  std::array<int, kActionsPerRule> ThenId{};
  std::array<int, kActionsPerRule> Thenp{};

  friend bool operator==(const DataAIBuildRule&, const DataAIBuildRule&) = default;
};

// One saved AI program slot.
struct DataAIBuild {
  int ID = 0;  // 0 empty slot; -1 saved here, not yet known to the server; else the server's id
  std::optional<std::string> Name;  // none or empty = unnamed
  std::array<DataAIBuildRule, kRulesPerProgram> rules;

  friend bool operator==(const DataAIBuild&, const DataAIBuild&) = default;
};

DataAIBuild AiBuildToDataAIbuild(const AIBuild& build);
AIBuild DataAIBuildToAiBuild(const DataAIBuild& build);

// Copies into `build` the parameters of every place of `robot` that holds a card; places without
// a card keep the parameter the build had, so an emptied place does not lose its last value.
void CopyPlacedCardParameters(const DataPlayer& robot, DataAIBuild& build);
// Gives `robot` the build's parameters and switches; each rule gets a new parameter array of six.
// Card templates are not touched: they follow from the placement.
void ApplyAIBuildParameters(const DataAIBuild& build, DataPlayer& robot);

}  // namespace kestrom
