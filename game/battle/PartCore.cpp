/*
 * Climbs from a part's root to its robot and returns the CoreSystem found there.
 */
#include "game/battle/PartCore.h"

#include "engine/core/Object.h"
#include "game/battle/CoreSystem.h"

namespace kestrom {

CoreSystem* RobotCoreOfPart(engine::Object& partRoot) {
  engine::Object* robot = partRoot.Ancestor(2);
  return robot ? robot->GetComponent<CoreSystem>() : nullptr;
}

}  // namespace kestrom
