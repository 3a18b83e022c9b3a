#pragma once

#include <optional>

#include "game/records/DataPlayer.h"
#include "game/records/Robot.h"
#include "game/records/TemplateRef.h"

namespace kestrom {

// A client record as the server's robot: parts and cards by template name, unset where a place
// is empty. None (with an error line saying why) for a record that cannot go to the server: body,
// an arm or the leg missing, an action array absent, or a placed card without its parameter.
// `User` and `Review` stay unset.
std::optional<Robot> DataToRobot(const DataPlayer& data);

// A new client record from a received robot. Every one of the 70 names is looked up; a name the
// resource store does not hold becomes an empty place (its parameter is still copied), and every
// action array gets six entries. Never fails.
DataPlayerPtr RobotToData(const Robot& robot, const TemplateLookup& templates);

}  // namespace kestrom
