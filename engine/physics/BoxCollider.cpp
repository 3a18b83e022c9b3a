/*
 * Supplies the box for Collider: ShapeAt builds it in world space, and Fields exposes the size so
 * a changed side rebuilds the kept shape.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

KESTROM_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(ComponentDescriptor<BoxCollider>& d) {
  DescribeCommon(d);
  d.Field("size", &BoxCollider::size);
}

BoxCollider::ShapeFields BoxCollider::Fields() const {
  return {size.x, size.y, size.z, 0.0f};
}

Shape BoxCollider::ShapeAt(const Pose& pose) const {
  // The absolute value keeps half extents non-negative under mirroring: a side of 2 at scale -3
  // gives 3.
  return Box{pose.Apply(center), glm::mat3_cast(pose.rotation), glm::abs(size * pose.scale) * 0.5f};
}

void BoxCollider::ReportBadSize() const {
  if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
    LogWarning("BoxCollider on \"{}\": size ({}, {}, {}) has a negative side; its length is used",
               object().Path(), size.x, size.y, size.z);
  }
}

}  // namespace engine
