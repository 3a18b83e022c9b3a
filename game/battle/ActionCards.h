/*
 * Gives each row of the action kind table a component class of its own. The macro turns the class
 * name into a string and looks up its row at compile time; the constructor and Describe then use
 * that same row, so behaviour and described fields cannot drift apart. ActionCard keeps only a
 * reference to the row, which works because the table lives as long as the program.
 */
#pragma once

#include "engine/core/ComponentDescriptor.h"
#include "game/battle/ActionCard.h"

namespace kestrom {

// Each action card kind is its own component class, registered under its own name; its
// behaviour is its row of kActionKinds.
#define KESTROM_DECLARE_ACTION_CARD(Name)                        \
  class Name final : public ActionCard {                         \
   public:                                                       \
    static constexpr std::size_t kKind = ActionKindIndex(#Name); \
    Name() : ActionCard(kActionKinds[kKind]) {}                  \
    static void Describe(engine::ComponentDescriptor<Name>& d) { \
      DescribeCard(d, kActionKinds[kKind]);                      \
    }                                                            \
  }

// Names must match the table letter for letter, but the order here is free: ThenPart_Rotation
// finds row 3 by name. A new kind needs both a row and a line here.
KESTROM_DECLARE_ACTION_CARD(ThenPart_MoveForward);
KESTROM_DECLARE_ACTION_CARD(ThenPart_MoveBack);
KESTROM_DECLARE_ACTION_CARD(ThenPart_Stop);
KESTROM_DECLARE_ACTION_CARD(ThenPart_Rotation);
KESTROM_DECLARE_ACTION_CARD(ThenPart_RotationLeft);
KESTROM_DECLARE_ACTION_CARD(ThenPart_ResetRotation);
KESTROM_DECLARE_ACTION_CARD(ThenPart_OnLeftArm);
KESTROM_DECLARE_ACTION_CARD(ThenPart_OffLeftArm);
KESTROM_DECLARE_ACTION_CARD(ThenPart_OnRightArm);
KESTROM_DECLARE_ACTION_CARD(ThenPart_OffRightArm);
KESTROM_DECLARE_ACTION_CARD(ThenPart_OnBack);
KESTROM_DECLARE_ACTION_CARD(ThenPart_OffBack);
KESTROM_DECLARE_ACTION_CARD(ThenPart_OpenAIGroup);
KESTROM_DECLARE_ACTION_CARD(ThenPart_CloseAIGroup);
KESTROM_DECLARE_ACTION_CARD(ThenPart_CoreTimerStart);
KESTROM_DECLARE_ACTION_CARD(ThenPart_CoreTimerStop);
KESTROM_DECLARE_ACTION_CARD(ThenPart_CoreTimerReset);

#undef KESTROM_DECLARE_ACTION_CARD

}  // namespace kestrom
