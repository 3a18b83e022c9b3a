/*
 * Turns rows of kConditionKinds into component classes, one class for each row. The macro makes
 * the class name a string, finds that name's index while compiling, and hands the same row to both
 * the constructor and the field description, so a card's behaviour and its listed fields can't
 * come from different rows. The classes add no state or code of their own; everything else is
 * inherited from ConditionCard.
 */
#pragma once

#include "engine/core/ComponentDescriptor.h"
#include "game/battle/ConditionCard.h"

namespace kestrom {

// Each condition card kind is its own component class, registered under its own name; its
// behaviour is its row of kConditionKinds.
#define KESTROM_DECLARE_CONDITION_CARD(Name)                        \
  class Name final : public ConditionCard {                         \
   public:                                                          \
    static constexpr std::size_t kKind = ConditionKindIndex(#Name); \
    Name() : ConditionCard(kConditionKinds[kKind]) {}               \
    static void Describe(engine::ComponentDescriptor<Name>& d) {    \
      DescribeCard(d, kConditionKinds[kKind]);                      \
    }                                                               \
  }

// The spelling must match the table's name letter for letter, including the lower-case d of the
// distance cards. IfPart_EnergyLess, for example, finds the fourth row, so its kKind is 3.
KESTROM_DECLARE_CONDITION_CARD(IfPart_HPGreater);
KESTROM_DECLARE_CONDITION_CARD(IfPart_HPLess);
KESTROM_DECLARE_CONDITION_CARD(IfPart_EnergyGreater);
KESTROM_DECLARE_CONDITION_CARD(IfPart_EnergyLess);
KESTROM_DECLARE_CONDITION_CARD(IfPart_EnemyHPGreater);
KESTROM_DECLARE_CONDITION_CARD(IfPart_EnemyHPLess);
KESTROM_DECLARE_CONDITION_CARD(IfPart_EnemyEnergyGreater);
KESTROM_DECLARE_CONDITION_CARD(IfPart_EnemyEnergyLess);
KESTROM_DECLARE_CONDITION_CARD(IfPart_distanceGreater);
KESTROM_DECLARE_CONDITION_CARD(IfPart_distanceLess);
KESTROM_DECLARE_CONDITION_CARD(IfPart_distanceWallGreater);
KESTROM_DECLARE_CONDITION_CARD(IfPart_distanceWallLess);
KESTROM_DECLARE_CONDITION_CARD(IfPart_TimeGreater);
KESTROM_DECLARE_CONDITION_CARD(IfPart_TimeLess);
KESTROM_DECLARE_CONDITION_CARD(IfPart_CoreTimeGreater);
KESTROM_DECLARE_CONDITION_CARD(IfPart_CoreTimeLess);
KESTROM_DECLARE_CONDITION_CARD(IfPart_LeftArmIsInCD);
KESTROM_DECLARE_CONDITION_CARD(IfPart_LeftArmIsNormal);
KESTROM_DECLARE_CONDITION_CARD(IfPart_RightArmIsInCD);
KESTROM_DECLARE_CONDITION_CARD(IfPart_RightArmIsNormal);
KESTROM_DECLARE_CONDITION_CARD(IfPart_BackIsInCD);
KESTROM_DECLARE_CONDITION_CARD(IfPart_BackIsNormal);

#undef KESTROM_DECLARE_CONDITION_CARD

}  // namespace kestrom
