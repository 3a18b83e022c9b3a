#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Random.h"

namespace kestrom {

// Where and how the droppers and field layers put things down.

// A whole number of degrees from -180 to 179 (180 is never drawn), from the gameplay stream.
int DrawYawDegrees(engine::RandomStream& draws);

// `rotation` as Euler angles with a drawn yaw added about the vertical axis; pitch and roll
// stay as they are.
glm::quat RandomYaw(const glm::quat& rotation, engine::RandomStream& draws);

// The point on the floor (height 0) straight below or above `position`.
inline glm::vec3 OnTheGround(const glm::vec3& position) {
  return {position.x, 0.0f, position.z};
}

}  // namespace kestrom
