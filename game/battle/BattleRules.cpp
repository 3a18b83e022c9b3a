/*
 * Finds which player slot governs the current mode, then reads and checks the rule code in that
 * slot's record. Each early return leaves rule at 0, and the other fields tell the caller why.
 */
#include "game/battle/BattleRules.h"

namespace kestrom {

std::optional<int> RuleSlotOf(PlayerManager::GameType mode, int challengeRobot) {
  switch (mode) {
    case PlayerManager::GameType::Normal:
      return 1;
    case PlayerManager::GameType::Friendly:
      return 2;
    case PlayerManager::GameType::Arena:
      return 4;
    case PlayerManager::GameType::ArenaReplay:
      return 6;
    case PlayerManager::GameType::Challenge:
      // Challenge robots follow on from slot 6: robot 1 reads slot 7.
      return challengeRobot + 6;
    case PlayerManager::GameType::Test:
      return std::nullopt;
  }
  // Reached only when the mode holds a number that is none of the named game types.
  return std::nullopt;
}

BattleRuleReading ReadBattleRule(const PlayerManager& players) {
  BattleRuleReading reading;
  const auto mode = players.gameType;
  // Test has no slot either, so it must leave here or it would be reported as an unknown mode.
  if (mode == PlayerManager::GameType::Test) return reading;
  reading.slot = RuleSlotOf(mode, players.challengeRobot);
  if (!reading.slot) {
    reading.knownMode = false;
    return reading;
  }
  const DataPlayerPtr record = players.Slot(*reading.slot);
  if (!record) {
    reading.repaired = true;
    return reading;
  }
  // Kept before the range check, so a rejected code can still be seen: 5 gives rule 0, repaired
  // true and rawCode 5.
  reading.rawCode = record->robotRules;
  if (record->robotRules < 0 || record->robotRules > 2) {
    reading.repaired = true;
    return reading;
  }
  reading.rule = record->robotRules;
  return reading;
}

}  // namespace kestrom
