/*
 * Builds rotations from directions, axes and Euler angles, and applies them to objects. Angles
 * come in as degrees and are converted here or by the shared Euler helpers. LookAt sets the
 * object's rotation through SetRotation, while the own-axis turns update its local rotation.
 */
#include "engine/motion/Rotation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/EulerAngles.h"
#include "engine/core/Object.h"

namespace engine::motion {
namespace {

constexpr float kDegenerate = 1e-6f;

}  // namespace

std::optional<glm::quat> LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const float length = glm::length(forward);
  // Written as a negated comparison so that a NaN length is rejected too.
  if (!(length > kDegenerate)) return std::nullopt;
  const glm::vec3 f = forward / length;
  const glm::vec3 side = glm::cross(up, f);
  const float sideLength = glm::length(side);
  // The cross product vanishes when up is parallel to forward, which leaves the roll undefined;
  // LookAt then keeps the object's current rotation.
  if (!(sideLength > kDegenerate)) return std::nullopt;
  const glm::vec3 right = side / sideLength;
  const glm::vec3 trueUp = glm::cross(f, right);
  // The columns are the images of the X, Y and Z axes, so the result turns +Z towards forward.
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

void LookAt(Object& object, const glm::vec3& target, const glm::vec3& up) {
  if (const auto rotation = LookRotation(target - object.position(), up)) {
    object.SetRotation(*rotation);
  }
}

glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f)));
}

void RotateAboutOwnAxis(Object& object, const glm::vec3& localAxis, float degrees) {
  const float length = glm::length(localAxis);
  if (!(length > kDegenerate)) return;
  // Multiplying on the right applies the turn in the object's own axes; the reverse order would
  // use the parent's.
  object.SetLocalRotation(object.localRotation() *
                          glm::angleAxis(glm::radians(degrees), localAxis / length));
}

void RotateOwn(Object& object, const glm::vec3& eulerDegrees) {
  object.SetLocalRotation(object.localRotation() * FromEulerDegrees(eulerDegrees));
}

glm::vec3 TurnAboutUp(const glm::vec3& direction, float degrees) {
  return glm::angleAxis(glm::radians(degrees), kWorldUp) * direction;
}

glm::quat FromEulerDegrees(const glm::vec3& degrees) {
  return EulerDegreesToQuat(degrees);
}

glm::vec3 ToEulerDegrees(const glm::quat& q) {
  return QuatToEulerDegrees(q);
}

}  // namespace engine::motion
