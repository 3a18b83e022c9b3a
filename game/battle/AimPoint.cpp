/*
 * Picks the aim point by whether the target carries a CharacterMover.
 */
#include "game/battle/AimPoint.h"

#include "engine/core/Object.h"
#include "engine/physics/CharacterMover.h"

namespace kestrom {

glm::vec3 AimPoint(const engine::Object& target) {
  if (const auto* mover = target.GetComponent<engine::CharacterMover>()) {
    // The mover's centre is relative to the object, so it must be transformed to follow the
    // robot's position and turning.
    return target.TransformPoint(mover->center);
  }
  return target.position();
}

}  // namespace kestrom
