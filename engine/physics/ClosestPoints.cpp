#include "engine/physics/ClosestPoints.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {
namespace {
constexpr float kParallel = 1e-8f;

float DistanceSquaredToBox(const Box& box, const glm::vec3& p) {
  const glm::vec3 q = ClosestOnBox(box, p);
  const glm::vec3 d = p - q;
  return glm::dot(d, d);
}
}  // namespace

float ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  if (len2 < kParallel) return 0.0f;
  return std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

glm::vec3 PointOnSegment(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * t;
}

PointPair ClosestBetweenSegments(const glm::vec3& a1, const glm::vec3& b1, const glm::vec3& a2,
                                 const glm::vec3& b2) {
  const glm::vec3 d1 = b1 - a1;
  const glm::vec3 d2 = b2 - a2;
  const glm::vec3 r = a1 - a2;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kParallel && e <= kParallel) return {a1, a2};
  if (a <= kParallel) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kParallel) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      s = denom > kParallel ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return {a1 + d1 * s, a2 + d2 * t};
}

glm::vec3 ClosestOnBox(const Box& box, const glm::vec3& p) {
  const glm::vec3 d = p - box.center;
  glm::vec3 q = box.center;
  for (int k = 0; k < 3; ++k) {
    const float along =
        std::clamp(glm::dot(d, box.axes[k]), -box.halfExtents[k], box.halfExtents[k]);
    q += box.axes[k] * along;
  }
  return q;
}

PointPair ClosestSegmentBox(const glm::vec3& a, const glm::vec3& b, const Box& box) {
  // The distance from a point moving along the segment to a convex box is convex in the
  // segment parameter, so a golden-section search finds the minimum without edge cases. A
  // tolerance of 1e-4 of the segment is a fraction of a millimetre on a robot-sized capsule.
  constexpr float kGolden = 0.6180340f;
  float lo = 0.0f;
  float hi = 1.0f;
  float m1 = hi - kGolden * (hi - lo);
  float m2 = lo + kGolden * (hi - lo);
  float f1 = DistanceSquaredToBox(box, PointOnSegment(a, b, m1));
  float f2 = DistanceSquaredToBox(box, PointOnSegment(a, b, m2));
  for (int i = 0; i < 40 && hi - lo > 1e-4f; ++i) {
    if (f1 <= f2) {
      hi = m2;
      m2 = m1;
      f2 = f1;
      m1 = hi - kGolden * (hi - lo);
      f1 = DistanceSquaredToBox(box, PointOnSegment(a, b, m1));
    } else {
      lo = m1;
      m1 = m2;
      f1 = f2;
      m2 = lo + kGolden * (hi - lo);
      f2 = DistanceSquaredToBox(box, PointOnSegment(a, b, m2));
    }
  }
  // The ends are candidates too: the search never evaluates them exactly.
  float bestT = f1 <= f2 ? m1 : m2;
  float best = std::min(f1, f2);
  for (float end : {0.0f, 1.0f}) {
    const float f = DistanceSquaredToBox(box, PointOnSegment(a, b, end));
    if (f < best) {
      best = f;
      bestT = end;
    }
  }
  const glm::vec3 p = PointOnSegment(a, b, bestT);
  return {p, ClosestOnBox(box, p)};
}

}  // namespace engine
