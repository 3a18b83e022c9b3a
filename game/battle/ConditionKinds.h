/*
 * Holds the fixed table that tells condition cards apart: what a kind measures, how it tests the
 * result, which head capability it needs and which parameter it carries. A card class finds its
 * row by name at compile time through ConditionKindIndex, and ConditionCard then keeps a reference
 * to that row. The small predicates group measures so that shared card code can branch on a family
 * instead of on single kinds. Nothing here changes at run time.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/battle/CardEditing.h"

namespace kestrom {

// The head capability a condition card needs before it can test (CoreIfGroup flags).
enum class CardCapability { Distance, Energy, Time, CD };

// Each measure serves two rows of the table, either a Greater and Less pair or an IsCoolDown and
// IsNormal pair, so the 11 measures make up the 22 kinds.
enum class ConditionMeasure {
  OwnHp,
  OwnMp,
  EnemyHp,
  EnemyMp,
  EnemyDistance,
  WallDistance,
  BattleTime,
  RobotTimer,
  LeftArmStatus,
  RightArmStatus,
  BackStatus,
};

// In the table, Greater and Less go with measures that give a number to hold against the
// parameter. IsCoolDown and IsNormal go with the part status measures, which have no parameter.
enum class ConditionTest { Greater, Less, IsCoolDown, IsNormal };

// Which parameter field a kind has, and so its name and type.
enum class ConditionParameter {
  // DescribeCard lists no parameter field at all for these kinds.
  None,
  Value,     // `value`, float percent of the maximum
  Distance,  // `distance`, int world units
  Time,      // `time`, int seconds
};

struct ConditionKind {
  // Doubles as the lookup key and the card's class name. DescribeCard also compares it with
  // "IfPart_HPGreater" to choose between the field names "hp" and "en", so renaming that row
  // changes a listed field too.
  std::string_view name;
  CardCapability capability;
  ConditionMeasure measure;
  ConditionTest test;
  ConditionParameter parameter;
  // In the unit of the row's parameter: percent, world units or seconds. It is a float even for
  // kinds whose own field is an int.
  float defaultParameter;
  ParameterStep step;
  // The one kind that keeps its parameter when given 0 and takes any other value even when
  // its template switched the parameter off.
  bool ignoresZeroPara = false;
};

// A card of this family lists an enemy field and a ratio field, even when it measures its own
// robot.
constexpr bool IsPercent(ConditionMeasure m) {
  return m == ConditionMeasure::OwnHp || m == ConditionMeasure::OwnMp ||
         m == ConditionMeasure::EnemyHp || m == ConditionMeasure::EnemyMp;
}
// Wall cards count as distance cards too, so DescribeCard lists an enemy field for them as well.
constexpr bool IsDistance(ConditionMeasure m) {
  return m == ConditionMeasure::EnemyDistance || m == ConditionMeasure::WallDistance;
}
// Covers exactly the measures whose rows have ConditionParameter::None; a new part status measure
// has to be added here as well.
constexpr bool IsStatus(ConditionMeasure m) {
  return m == ConditionMeasure::LeftArmStatus || m == ConditionMeasure::RightArmStatus ||
         m == ConditionMeasure::BackStatus;
}

// A new kind needs a row here, a larger array size and a card class of the same name. HP rows ask
// for the Energy capability, as there is no separate one for HP. Rows that leave out the last
// member get ignoresZeroPara as false.
inline constexpr std::array<ConditionKind, 22> kConditionKinds = {{
    // clang-format off
    {"IfPart_HPGreater",           CardCapability::Energy,   ConditionMeasure::OwnHp,          ConditionTest::Greater,    ConditionParameter::Value,    50, {10, 90, 10}},
    {"IfPart_HPLess",              CardCapability::Energy,   ConditionMeasure::OwnHp,          ConditionTest::Less,       ConditionParameter::Value,    50, {10, 90, 10}},
    {"IfPart_EnergyGreater",       CardCapability::Energy,   ConditionMeasure::OwnMp,          ConditionTest::Greater,    ConditionParameter::Value,    50, {10, 90, 10}},
    {"IfPart_EnergyLess",          CardCapability::Energy,   ConditionMeasure::OwnMp,          ConditionTest::Less,       ConditionParameter::Value,    50, {10, 90, 10}},
    {"IfPart_EnemyHPGreater",      CardCapability::Energy,   ConditionMeasure::EnemyHp,        ConditionTest::Greater,    ConditionParameter::Value,    50, {10, 90, 10}},
    {"IfPart_EnemyHPLess",         CardCapability::Energy,   ConditionMeasure::EnemyHp,        ConditionTest::Less,       ConditionParameter::Value,    50, {10, 90, 10}},
    {"IfPart_EnemyEnergyGreater",  CardCapability::Energy,   ConditionMeasure::EnemyMp,        ConditionTest::Greater,    ConditionParameter::Value,    50, {10, 90, 10}},
    {"IfPart_EnemyEnergyLess",     CardCapability::Energy,   ConditionMeasure::EnemyMp,        ConditionTest::Less,       ConditionParameter::Value,    50, {10, 90, 10}},
    {"IfPart_distanceGreater",     CardCapability::Distance, ConditionMeasure::EnemyDistance,  ConditionTest::Greater,    ConditionParameter::Distance,  5, {1, 15, 0}},
    {"IfPart_distanceLess",        CardCapability::Distance, ConditionMeasure::EnemyDistance,  ConditionTest::Less,       ConditionParameter::Distance,  5, {1, 15, 2}, true},
    {"IfPart_distanceWallGreater", CardCapability::Distance, ConditionMeasure::WallDistance,   ConditionTest::Greater,    ConditionParameter::Distance,  5, {1, 15, 0}},
    {"IfPart_distanceWallLess",    CardCapability::Distance, ConditionMeasure::WallDistance,   ConditionTest::Less,       ConditionParameter::Distance,  5, {1, 15, 0}},
    {"IfPart_TimeGreater",         CardCapability::Time,     ConditionMeasure::BattleTime,     ConditionTest::Greater,    ConditionParameter::Time,     10, {5, 50, 0}},
    {"IfPart_TimeLess",            CardCapability::Time,     ConditionMeasure::BattleTime,     ConditionTest::Less,       ConditionParameter::Time,      0, {5, 50, 5}},
    {"IfPart_CoreTimeGreater",     CardCapability::Time,     ConditionMeasure::RobotTimer,     ConditionTest::Greater,    ConditionParameter::Time,     10, {1, 20, 0}},
    {"IfPart_CoreTimeLess",        CardCapability::Time,     ConditionMeasure::RobotTimer,     ConditionTest::Less,       ConditionParameter::Time,      0, {1, 20, 0}},
    {"IfPart_LeftArmIsInCD",       CardCapability::CD,       ConditionMeasure::LeftArmStatus,  ConditionTest::IsCoolDown, ConditionParameter::None,      0, {}},
    {"IfPart_LeftArmIsNormal",     CardCapability::CD,       ConditionMeasure::LeftArmStatus,  ConditionTest::IsNormal,   ConditionParameter::None,      0, {}},
    {"IfPart_RightArmIsInCD",      CardCapability::CD,       ConditionMeasure::RightArmStatus, ConditionTest::IsCoolDown, ConditionParameter::None,      0, {}},
    {"IfPart_RightArmIsNormal",    CardCapability::CD,       ConditionMeasure::RightArmStatus, ConditionTest::IsNormal,   ConditionParameter::None,      0, {}},
    {"IfPart_BackIsInCD",          CardCapability::CD,       ConditionMeasure::BackStatus,     ConditionTest::IsCoolDown, ConditionParameter::None,      0, {}},
    {"IfPart_BackIsNormal",        CardCapability::CD,       ConditionMeasure::BackStatus,     ConditionTest::IsNormal,   ConditionParameter::None,      0, {}},
    // clang-format on
}};

// The kind of that name; a name missing from the table fails the build where it is used.
consteval std::size_t ConditionKindIndex(std::string_view name) {
  // The first match wins, so a second row with the same name would never be found.
  for (std::size_t i = 0; i < kConditionKinds.size(); ++i) {
    if (kConditionKinds[i].name == name) return i;
  }
  // Reaching a throw is not allowed in a constant expression, and a consteval function runs only
  // while compiling, so this becomes a build error and not a run-time exception.
  throw "unknown condition card kind";
}

}  // namespace kestrom
