#pragma once

#include <optional>

#include "game/battle/PlayerManager.h"

namespace kestrom {

// The battle rule of the current fight, read from the opponent's robot slot of the mode:
// 0 both robots normal, 1 the "Player2" robot is invincible and loses at time-out, 2 the
// "Player1" robot is invincible and loses at time-out.
struct BattleRuleReading {
  int rule = 0;
  std::optional<int> slot;  // the slot read; none in a test battle (rule 0 is assumed)
  bool knownMode = true;    // false for a game type outside the six: no rule applies
  // The slot held a code outside 0 to 2 (or was missing): it is read as 0, so the robots fight
  // normally and the clock still gives a verdict, and nothing is mirrored into the own record.
  bool repaired = false;
  int rawCode = 0;
};

// The slot whose rule governs a mode: Normal 1, Friendly 2, Arena 4 (for both arena robots),
// ArenaReplay 6, Challenge `challengeRobot` + 6; none for Test and unknown modes.
std::optional<int> RuleSlotOf(PlayerManager::GameType mode, int challengeRobot);

BattleRuleReading ReadBattleRule(const PlayerManager& players);

}  // namespace kestrom
