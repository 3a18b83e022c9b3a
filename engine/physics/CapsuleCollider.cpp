/*
 * Turns radius, length and axis into a world capsule, stored as two segment ends and a radius.
 * Fields hands the same three values to Collider's change check.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <glm/common.hpp>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

KESTROM_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(ComponentDescriptor<CapsuleCollider>& d) {
  DescribeCapsule(d);
}

int CapsuleCollider::AxisIndex() const {
  const int axis = static_cast<int>(direction);
  // Out-of-range values fall back to y, so the result can index a vector.
  return axis >= 0 && axis <= 2 ? axis : 1;
}

CapsuleCollider::ShapeFields CapsuleCollider::Fields() const {
  // The bit cast keeps the integer exact, which suits Collider's bytewise comparison.
  return {radius, height, std::bit_cast<float>(static_cast<std::int32_t>(direction)), 0.0f};
}

Shape CapsuleCollider::ShapeAt(const Pose& pose) const {
  const int axis = AxisIndex();
  const glm::vec3 s = glm::abs(pose.scale);
  // The cross-section stays round, so the larger of the two sideways scales wins.
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float worldRadius = std::max(radius, 0.0f) * across;
  // Radius 0.5 and height 2 leave 0.5 each way; a height within twice the radius leaves a sphere.
  const float halfSegment = std::max(0.0f, std::abs(height) * s[axis] * 0.5f - worldRadius);
  glm::vec3 localAxis(0.0f);
  localAxis[axis] = 1.0f;
  const glm::vec3 worldAxis = pose.rotation * localAxis;
  const glm::vec3 mid = pose.Apply(center);
  return Capsule{mid - worldAxis * halfSegment, mid + worldAxis * halfSegment, worldRadius};
}

void CapsuleCollider::ReportBadSize() const {
  if (radius < 0.0f || height < 0.0f) {
    LogWarning("{} on \"{}\": radius {} or height {} is negative", typeName(), object().Path(),
               radius, height);
  }
  const int axis = static_cast<int>(direction);
  if (axis < 0 || axis > 2) {
    LogWarning("{} on \"{}\": direction {} is not 0 (x), 1 (y) or 2 (z); using y", typeName(),
               object().Path(), axis);
  }
}

}  // namespace engine
