#include "engine/motion/Rotation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Object.h"

namespace engine::motion {
namespace {

constexpr float kDegenerate = 1e-6f;

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 359.9995f) d = 0.0f;
  return d;
}

}  // namespace

std::optional<glm::quat> LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const float length = glm::length(forward);
  if (!(length > kDegenerate)) return std::nullopt;
  const glm::vec3 f = forward / length;
  const glm::vec3 side = glm::cross(up, f);
  const float sideLength = glm::length(side);
  if (!(sideLength > kDegenerate)) return std::nullopt;
  const glm::vec3 right = side / sideLength;
  const glm::vec3 trueUp = glm::cross(f, right);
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
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 ToEulerDegrees(const glm::quat& q) {
  const glm::vec3 f = q * glm::vec3(0, 0, 1);
  const glm::vec3 r = q * glm::vec3(1, 0, 0);
  const glm::vec3 u = q * glm::vec3(0, 1, 0);
  const float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
  float yaw = 0.0f;
  float roll = 0.0f;
  if (std::abs(f.y) < 0.9999f) {
    yaw = std::atan2(f.x, f.z);
    roll = std::atan2(r.y, u.y);
  } else {
    // Looking straight up or down: yaw and roll are one turn; report it all as yaw.
    yaw = std::atan2(-r.z, r.x);
  }
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

}  // namespace engine::motion
