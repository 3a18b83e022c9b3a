/*
 * Computes a shape's world-aligned bounding box, tests its numbers for NaN and infinity, and makes
 * shifted copies. All three jobs visit the variant, so a new shape type needs a case in both
 * visitor structs, while Translated expects a `center` in everything but a Capsule.
 */
#include "engine/physics/Shape.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct BoundsOf {
  Aabb operator()(const Sphere& s) const {
    const glm::vec3 r(s.radius);
    return {s.center - r, s.center + r};
  }
  // The absolute values stop axis components of opposite sign from cancelling. A box with half
  // extents of 1, turned 45 degrees about y, reaches about 1.414 on x and z and 1 on y.
  Aabb operator()(const Box& b) const {
    // Each world axis extent is the sum of the box axes' projections onto it.
    const glm::vec3 extent = glm::abs(b.axes[0]) * b.halfExtents.x +
                             glm::abs(b.axes[1]) * b.halfExtents.y +
                             glm::abs(b.axes[2]) * b.halfExtents.z;
    return {b.center - extent, b.center + extent};
  }
  Aabb operator()(const Capsule& c) const {
    const glm::vec3 r(c.radius);
    // Taken per component, since neither end need be the lower one on every axis.
    return {glm::min(c.a, c.b) - r, glm::max(c.a, c.b) + r};
  }
};

struct FiniteCheck {
  bool operator()(const Sphere& s) const { return Finite(s.center) && std::isfinite(s.radius); }
  bool operator()(const Box& b) const {
    return Finite(b.center) && Finite(b.halfExtents) && Finite(b.axes[0]) && Finite(b.axes[1]) &&
           Finite(b.axes[2]);
  }
  bool operator()(const Capsule& c) const {
    return Finite(c.a) && Finite(c.b) && std::isfinite(c.radius);
  }
};

}  // namespace

Aabb Bounds(const Shape& shape) {
  return std::visit(BoundsOf{}, shape);
}

bool IsFinite(const Shape& shape) {
  return std::visit(FiniteCheck{}, shape);
}

Shape Translated(const Shape& shape, const glm::vec3& offset) {
  Shape moved = shape;
  std::visit(
      [&](auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, Capsule>) {
          s.a += offset;
          s.b += offset;
        } else {
          s.center += offset;
        }
      },
      moved);
  return moved;
}

}  // namespace engine
