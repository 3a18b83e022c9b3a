#include "engine/physics/ShapePenetration.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/physics/ClosestPoints.h"

namespace engine {
namespace {

constexpr float kCoincident = 1e-6f;

// Pushes a capsule whose axis point `mine` lies within `reach` of the obstacle point `theirs`.
std::optional<Penetration> PushApart(const glm::vec3& mine, const glm::vec3& theirs, float reach) {
  const glm::vec3 d = mine - theirs;
  const float distance = glm::length(d);
  if (distance >= reach) return std::nullopt;
  // Centres on top of each other: up is the one direction a ground-bound mover can always take.
  const glm::vec3 normal = distance > kCoincident ? d / distance : glm::vec3(0.0f, 1.0f, 0.0f);
  return Penetration{normal, reach - distance};
}

// The capsule's axis reaches into the box: leave through the face that needs the least travel.
Penetration OutOfBox(const Capsule& c, const Box& box) {
  Penetration best{glm::vec3(0.0f, 1.0f, 0.0f), std::numeric_limits<float>::max()};
  for (int k = 0; k < 3; ++k) {
    const float pa = glm::dot(c.a - box.center, box.axes[k]);
    const float pb = glm::dot(c.b - box.center, box.axes[k]);
    const float lo = std::min(pa, pb);
    const float hi = std::max(pa, pb);
    const float towardPlus = box.halfExtents[k] - lo + c.radius;
    const float towardMinus = hi + box.halfExtents[k] + c.radius;
    if (towardPlus < best.depth) best = {box.axes[k], towardPlus};
    if (towardMinus < best.depth) best = {-box.axes[k], towardMinus};
  }
  return best;
}

struct PenetrationTest {
  const Capsule& c;

  std::optional<Penetration> operator()(const Sphere& s) const {
    const glm::vec3 p = PointOnSegment(c.a, c.b, ClosestOnSegment(s.center, c.a, c.b));
    return PushApart(p, s.center, c.radius + s.radius);
  }
  std::optional<Penetration> operator()(const Capsule& other) const {
    const PointPair pair = ClosestBetweenSegments(c.a, c.b, other.a, other.b);
    return PushApart(pair.onFirst, pair.onSecond, c.radius + other.radius);
  }
  std::optional<Penetration> operator()(const Box& box) const {
    if (SegmentClearOfBox(c.a, c.b, box, c.radius)) return std::nullopt;
    const PointPair pair = ClosestSegmentBox(c.a, c.b, box);
    const glm::vec3 d = pair.onFirst - pair.onSecond;
    if (glm::dot(d, d) > kCoincident * kCoincident)
      return PushApart(pair.onFirst, pair.onSecond, c.radius);
    return OutOfBox(c, box);
  }
};

}  // namespace

std::optional<Penetration> CapsulePenetration(const Capsule& capsule, const Shape& obstacle) {
  return std::visit(PenetrationTest{capsule}, obstacle);
}

}  // namespace engine
