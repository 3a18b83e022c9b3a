#pragma once

#include <string>

#include "game/records/DataPlayer.h"
#include "game/records/Result.h"

namespace kestrom {

class BattleSession;

// Reads the robot a `--player` or `--enemy` option names: "level:N" for level design N of the
// data set, otherwise a file holding a server Robot record in its JSON wire form. The file is
// checked before conversion (the conversion itself fills unknown places with nothing): it must
// be a Robot, name its body, both arms and its leg, and every part and card it names must be a
// template of the data set. Errors name the source and the problem.
Result<DataPlayerPtr> ReadRobotSource(const std::string& source, BattleSession& session);

// The first of body, left arm, right arm and leg that a record lacks ("Body" ...), or empty.
std::string MissingRequiredPart(const DataPlayer& robot);

}  // namespace kestrom
