#pragma once

#include "game/records/DataPlayer.h"

namespace kestrom {

// Developer copies between robot records. Both overwrite the destination's fields in place, so
// whoever holds the destination record sees the new values; copied action arrays are new arrays.
// When the source lacks an action array the copy needs, nothing is changed and an error line
// says why (false).

// A designed level robot into the player's robot: body, arms, leg and, for rules 1 to 6,
// condition A and the action arrays. Everything else of the destination stays.
bool CopyLevelRobot(const DataPlayer& level, DataPlayer& player);

// The player's robot into the test slot: everything but the test slot's score and battle rule.
bool CopyRobotToTestSlot(const DataPlayer& player, DataPlayer& test);

}  // namespace kestrom
