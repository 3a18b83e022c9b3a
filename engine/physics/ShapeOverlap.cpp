/*
 * Decides whether two shapes share a point, choosing the test from both types at once. Pairs with
 * a sphere or capsule come down to the squared distance between the closest points of their
 * centers, segments or box, held against the radii. Two boxes go through a separating-axis test
 * instead. Each mixed pair is worked out in one order, and the mirrored order swaps its arguments.
 */
#include "engine/physics/ShapeOverlap.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/ClosestPoints.h"

namespace engine {
namespace {

float Distance2(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}

// Compares squares to save a root, so `reach` must not be negative: squaring would hide the sign.
// Equality passes, which makes touching count.
bool Within(float distance2, float reach) {
  return distance2 <= reach * reach;
}

// Separating-axis test over the 15 candidate axes of two oriented boxes.
bool BoxesOverlap(const Box& a, const Box& b) {
  const glm::vec3 t = b.center - a.center;
  auto separated = [&](const glm::vec3& axis) {
    const float len2 = glm::dot(axis, axis);
    if (len2 < 1e-10f) return false;  // parallel edges: covered by the face axes
    float ra = 0.0f;
    float rb = 0.0f;
    for (int k = 0; k < 3; ++k) {
      ra += a.halfExtents[k] * std::abs(glm::dot(a.axes[k], axis));
      rb += b.halfExtents[k] * std::abs(glm::dot(b.axes[k], axis));
    }
    // The axis need not be unit length, as both sides scale with it. The strict test keeps
    // touching boxes overlapping: half extents of 1 and centers 2 apart along x give 2 > 2, not
    // separated.
    return std::abs(glm::dot(t, axis)) > ra + rb;
  };
  for (int i = 0; i < 3; ++i) {
    if (separated(a.axes[i]) || separated(b.axes[i])) return false;
  }
  // Two boxes can miss each other edge to edge while every face axis still shows overlap, so the
  // nine edge cross products are needed too.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separated(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

struct OverlapTest {
  bool operator()(const Sphere& a, const Sphere& b) const {
    return Within(Distance2(a.center, b.center), a.radius + b.radius);
  }
  bool operator()(const Sphere& s, const Box& b) const {
    return Within(Distance2(s.center, ClosestOnBox(b, s.center)), s.radius);
  }
  bool operator()(const Sphere& s, const Capsule& c) const {
    const glm::vec3 p = PointOnSegment(c.a, c.b, ClosestOnSegment(s.center, c.a, c.b));
    return Within(Distance2(s.center, p), s.radius + c.radius);
  }
  bool operator()(const Box& a, const Box& b) const { return BoxesOverlap(a, b); }
  bool operator()(const Box& b, const Capsule& c) const {
    if (SegmentClearOfBox(c.a, c.b, b, c.radius)) return false;
    const PointPair pair = ClosestSegmentBox(c.a, c.b, b);
    return Within(Distance2(pair.onFirst, pair.onSecond), c.radius);
  }
  bool operator()(const Capsule& a, const Capsule& b) const {
    const PointPair pair = ClosestBetweenSegments(a.a, a.b, b.a, b.b);
    return Within(Distance2(pair.onFirst, pair.onSecond), a.radius + b.radius);
  }
  // The remaining orders reuse the ones above.
  bool operator()(const Box& b, const Sphere& s) const { return (*this)(s, b); }
  bool operator()(const Capsule& c, const Sphere& s) const { return (*this)(s, c); }
  bool operator()(const Capsule& c, const Box& b) const { return (*this)(b, c); }
};

}  // namespace

bool Overlaps(const Shape& first, const Shape& second) {
  return std::visit(OverlapTest{}, first, second);
}

}  // namespace engine
