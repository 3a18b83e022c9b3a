/*
 * Converts between Euler degrees and quaternions; the way back reads pitch and yaw off the rotated
 * forward axis and roll off the heights of the right and up axes.
 */
#include "engine/core/EulerAngles.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // Adding 360 to -0.00001 rounds to 360 itself, which must come out as 0.
  if (d >= 359.9995f) d = 0.0f;
  return d;
}

}  // namespace

glm::quat EulerDegreesToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEulerDegrees(const glm::quat& q) {
  const glm::vec3 f = q * glm::vec3(0, 0, 1);
  const glm::vec3 r = q * glm::vec3(1, 0, 0);
  const glm::vec3 u = q * glm::vec3(0, 1, 0);
  // Rounding can push `f.y` just past 1, where asin gives NaN.
  const float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
  float yaw = 0.0f;
  float roll = 0.0f;
  if (std::abs(f.y) < 0.9999f) {
    yaw = std::atan2(f.x, f.z);
    roll = std::atan2(r.y, u.y);
  } else {
    yaw = std::atan2(-r.z, r.x);
  }
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

}  // namespace engine
