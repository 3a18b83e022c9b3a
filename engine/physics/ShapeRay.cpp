/*
 * Finds how far along a ray a shape is first entered. RayEntry turns away origins inside the
 * shape, then hands over to the solver for its type; a capsule is solved as two end spheres plus a
 * side wall. The direction must be unit length, both for the sphere equation and for the result to
 * be a distance. An empty result means a miss or an origin already inside.
 */
#include "engine/physics/ShapeRay.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/physics/ClosestPoints.h"

namespace engine {
namespace {

std::optional<float> RaySphere(const glm::vec3& center, float radius, const glm::vec3& o,
                               const glm::vec3& d) {
  const glm::vec3 m = o - center;
  const float b = glm::dot(m, d);
  const float c = glm::dot(m, m) - radius * radius;
  if (c > 0.0f && b > 0.0f) return std::nullopt;  // outside and pointing away
  // With a unit direction the quadratic is t*t + 2bt + c = 0. Starting 5 before the center of a
  // sphere of radius 1 gives b = -5, c = 24, disc = 1 and entry at t = 4.
  const float disc = b * b - c;
  if (disc < 0.0f) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  if (t < 0.0f) return std::nullopt;
  return t;
}

// Each pair of faces bounds a stretch of t; the ray is inside the box where all three stretches
// meet, from the latest entry to the earliest exit. Starting tMin at 0 rejects boxes behind the
// origin, whose tMax turns negative.
std::optional<float> RayBox(const Box& box, const glm::vec3& o, const glm::vec3& d) {
  float tMin = 0.0f;
  float tMax = std::numeric_limits<float>::max();
  const glm::vec3 rel = o - box.center;
  for (int k = 0; k < 3; ++k) {
    const float start = glm::dot(rel, box.axes[k]);
    const float speed = glm::dot(d, box.axes[k]);
    const float h = box.halfExtents[k];
    // Parallel to this pair of faces: dividing by the speed would be meaningless, and the start
    // alone tells whether the ray runs between them.
    if (std::abs(speed) < 1e-12f) {
      if (start < -h || start > h) return std::nullopt;
      continue;
    }
    float t1 = (-h - start) / speed;
    float t2 = (h - start) / speed;
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return std::nullopt;
  }
  return tMin;
}

std::optional<float> RayCapsule(const Capsule& c, const glm::vec3& o, const glm::vec3& d) {
  std::optional<float> best;
  auto keep = [&](std::optional<float> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  // Whole spheres are safe to test: a ray from outside that meets a sphere's surface within the
  // capsule has already entered elsewhere, and the smaller t wins.
  keep(RaySphere(c.a, c.radius, o, d));
  keep(RaySphere(c.b, c.radius, o, d));
  const glm::vec3 axis = c.b - c.a;
  const float length = glm::length(axis);
  if (length > 1e-6f) {
    // The side wall: an infinite cylinder, kept where the hit lies between the two ends.
    const glm::vec3 u = axis / length;
    const glm::vec3 m = o - c.a;
    // Removing the part along the axis leaves a circle test in the plane across it. `dp` is no
    // longer unit length, so `a` stays in the quadratic.
    const glm::vec3 dp = d - u * glm::dot(d, u);
    const glm::vec3 mp = m - u * glm::dot(m, u);
    const float a = glm::dot(dp, dp);
    // A ray along the axis can enter only through an end sphere.
    if (a > 1e-12f) {
      const float b = glm::dot(mp, dp);
      const float cc = glm::dot(mp, mp) - c.radius * c.radius;
      const float disc = b * b - a * cc;
      if (disc >= 0.0f) {
        const float t = (-b - std::sqrt(disc)) / a;
        const float along = glm::dot(m + d * t, u);
        if (t >= 0.0f && along >= 0.0f && along <= length) keep(t);
      }
    }
  }
  return best;
}

struct ContainsTest {
  const glm::vec3& p;
  bool operator()(const Sphere& s) const {
    const glm::vec3 d = p - s.center;
    return glm::dot(d, d) <= s.radius * s.radius;
  }
  bool operator()(const Box& b) const {
    const glm::vec3 rel = p - b.center;
    for (int k = 0; k < 3; ++k) {
      if (std::abs(glm::dot(rel, b.axes[k])) > b.halfExtents[k]) return false;
    }
    return true;
  }
  bool operator()(const Capsule& c) const {
    const glm::vec3 q = PointOnSegment(c.a, c.b, ClosestOnSegment(p, c.a, c.b));
    const glm::vec3 d = p - q;
    return glm::dot(d, d) <= c.radius * c.radius;
  }
};

struct RayTest {
  const glm::vec3& o;
  const glm::vec3& d;
  std::optional<float> operator()(const Sphere& s) const {
    return RaySphere(s.center, s.radius, o, d);
  }
  std::optional<float> operator()(const Box& b) const { return RayBox(b, o, d); }
  std::optional<float> operator()(const Capsule& c) const { return RayCapsule(c, o, d); }
};

}  // namespace

bool Contains(const Shape& shape, const glm::vec3& point) {
  return std::visit(ContainsTest{point}, shape);
}

std::optional<float> RayEntry(const Shape& shape, const glm::vec3& origin,
                              const glm::vec3& direction) {
  // Points on the surface count as contained, so a ray starting there gets no hit from this shape.
  if (Contains(shape, origin)) return std::nullopt;
  return std::visit(RayTest{origin, direction}, shape);
}

}  // namespace engine
