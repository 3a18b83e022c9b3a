#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/records/FieldTable.h"
#include "game/records/RuleShape.h"

namespace kestrom {

// One repeated property: its wire name is prefix + rule digit (+ action digit) + suffix, so
// `If` / `1p` gives If11p for rule 1, and `Then` / `Id` gives Then34Id for rule 3, action 4.
template <typename Record>
struct RuleColumn {
  std::string_view prefix;
  std::string_view suffix;
  FieldAccess<Record> access;
};

// For each rule in turn, every column; the slot is the rule index.
template <typename Record>
void AppendPerRule(FieldTable<Record>& table, std::initializer_list<RuleColumn<Record>> columns) {
  for (int rule = 0; rule < kRulesPerProgram; ++rule) {
    for (const RuleColumn<Record>& column : columns) {
      std::string name(column.prefix);
      name += static_cast<char>('1' + rule);
      name += column.suffix;
      table.push_back({std::move(name), rule, column.access});
    }
  }
}

// Rule-major over every action slot, every column; the slot is rule * kActionsPerRule + action.
template <typename Record>
void AppendPerAction(FieldTable<Record>& table, std::initializer_list<RuleColumn<Record>> columns) {
  for (int rule = 0; rule < kRulesPerProgram; ++rule) {
    for (int action = 0; action < kActionsPerRule; ++action) {
      for (const RuleColumn<Record>& column : columns) {
        std::string name(column.prefix);
        name += static_cast<char>('1' + rule);
        name += static_cast<char>('1' + action);
        name += column.suffix;
        table.push_back({std::move(name), rule * kActionsPerRule + action, column.access});
      }
    }
  }
}

inline constexpr int RuleOf(int slot) {
  return slot / kActionsPerRule;
}
inline constexpr int ActionOf(int slot) {
  return slot % kActionsPerRule;
}

}  // namespace kestrom
