#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Euler angles in degrees, applied as roll (z), then pitch (x), then yaw (y): positive yaw
// turns +z toward +x, positive pitch tips +z down.
glm::quat EulerDegreesToQuat(const glm::vec3& degrees);
// Each angle in [0, 360). Looking straight up or down, yaw and roll are one turn: all of it is
// reported as yaw.
glm::vec3 QuatToEulerDegrees(const glm::quat& rotation);

}  // namespace engine
