/*
 * Adds a random whole-degree yaw to a rotation: a draw of 90 on a yaw of 30 gives 120.
 */
#include "game/weapons/Drops.h"

#include "engine/core/EulerAngles.h"

namespace kestrom {

int DrawYawDegrees(engine::RandomStream& draws) {
  return draws.Range(-180, 180);
}

glm::quat RandomYaw(const glm::quat& rotation, engine::RandomStream& draws) {
  glm::vec3 angles = engine::QuatToEulerDegrees(rotation);
  angles.y += static_cast<float>(DrawYawDegrees(draws));
  return engine::EulerDegreesToQuat(angles);
}

}  // namespace kestrom
