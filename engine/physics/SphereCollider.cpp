/*
 * Builds the world-space sphere of a collider from its radius and the object's pose; a negative
 * radius counts as 0 and is reported.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

KESTROM_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Describe(ComponentDescriptor<SphereCollider>& d) {
  DescribeCommon(d);
  d.Field("radius", &SphereCollider::radius);
}

SphereCollider::ShapeFields SphereCollider::Fields() const {
  return {radius, 0.0f, 0.0f, 0.0f};
}

Shape SphereCollider::ShapeAt(const Pose& pose) const {
  const glm::vec3 s = glm::abs(pose.scale);
  // The absolute scale keeps mirrored objects solid: radius 0.5 at scale (-3, 1, 2) gives 0.5 * 3
  // = 1.5.
  return Sphere{pose.Apply(center), std::max(radius, 0.0f) * std::max({s.x, s.y, s.z})};
}

void SphereCollider::ReportBadSize() const {
  if (radius < 0.0f) {
    LogWarning("SphereCollider on \"{}\": radius {} is negative; it acts as 0", object().Path(),
               radius);
  }
}

}  // namespace engine
