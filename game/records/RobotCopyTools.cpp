/*
 * Overwrites one robot record with fields of another. Both copies first run HasActionArrays over
 * exactly the rules whose arrays they will take and assign nothing until it succeeds, so a refused
 * copy leaves the destination as it was.
 */
#include "game/records/RobotCopyTools.h"

#include "engine/core/Log.h"

namespace kestrom {
namespace {

// Rules whose actions the level copy takes over.
constexpr int kLevelCopiedRules = 6;

// Looks only at the first `rules` rules and stops at the first gap. A level robot without arrays
// for rule 7 therefore still passes the level copy, which asks for 6.
bool HasActionArrays(const DataPlayer& source, int rules, const char* tool) {
  for (int r = 0; r < rules; ++r) {
    if (!source.rules[r].AI_then_slot_id || !source.rules[r].AI_then_slot_para) {
      engine::LogError("{}: the source robot has no action arrays for rule {}; nothing copied",
                       tool, r + 1);
      return false;
    }
  }
  return true;
}

// Cards and parameters must come from the same rule together, since the parameter at an index
// belongs to the card at that index.
void CopyActions(const DataPlayerRule& from, DataPlayerRule& to) {
  to.AI_then_slot_id = from.AI_then_slot_id;
  to.AI_then_slot_para = from.AI_then_slot_para;
}

}  // namespace

bool CopyLevelRobot(const DataPlayer& level, DataPlayer& player) {
  if (!HasActionArrays(level, kLevelCopiedRules, "CheatCopyLevel")) return false;
  player.playerID = level.playerID;
  player.body_slot_id = level.body_slot_id;
  player.left_slot_id = level.left_slot_id;
  player.right_slot_id = level.right_slot_id;
  player.leg_slot_id = level.leg_slot_id;
  // Rules 7 and 8 of the player are outside this bound and keep their conditions and actions.
  for (int r = 0; r < kLevelCopiedRules; ++r) {
    player.rules[r].AI_If_slot_id = level.rules[r].AI_If_slot_id;
    player.rules[r].AI_If_slot_para = level.rules[r].AI_If_slot_para;
  }
  for (int r = 0; r < kLevelCopiedRules; ++r) CopyActions(level.rules[r], player.rules[r]);
  return true;
}

bool CopyRobotToTestSlot(const DataPlayer& player, DataPlayer& test) {
  if (!HasActionArrays(player, kRulesPerProgram, "CheatCopyToPlayer4")) return false;
  // Copying a record onto itself changes nothing; the field copies below are safe either way.
  test.playerID = player.playerID;
  // Unlike the level copy, this one takes the id too, so both records carry the same id
  // afterwards.
  test.id = player.id;
  test.body_slot_id = player.body_slot_id;
  test.left_slot_id = player.left_slot_id;
  test.right_slot_id = player.right_slot_id;
  test.leg_slot_id = player.leg_slot_id;
  test.back_slot_id = player.back_slot_id;
  test.head_slot_id = player.head_slot_id;
  for (int r = 0; r < kRulesPerProgram; ++r) {
    DataPlayerRule& to = test.rules[r];
    const DataPlayerRule& from = player.rules[r];
    to.AI_If_slot_id = from.AI_If_slot_id;
    to.AI_If_slot_para = from.AI_If_slot_para;
    to.AI_If_slot1_id = from.AI_If_slot1_id;
    to.AI_If_slot1_para = from.AI_If_slot1_para;
    to.AI_If_slot_type = from.AI_If_slot_type;
  }
  for (int r = 0; r < kRulesPerProgram; ++r) CopyActions(player.rules[r], test.rules[r]);
  return true;
}

}  // namespace kestrom
