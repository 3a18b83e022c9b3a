#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Shape.h"

namespace engine {

// Parameter in [0, 1] of the point of segment a-b closest to p.
float ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b);
glm::vec3 PointOnSegment(const glm::vec3& a, const glm::vec3& b, float t);

struct PointPair {
  glm::vec3 onFirst{0.0f};
  glm::vec3 onSecond{0.0f};
};

PointPair ClosestBetweenSegments(const glm::vec3& a1, const glm::vec3& b1, const glm::vec3& a2,
                                 const glm::vec3& b2);
// The point of the box (surface or inside) closest to p.
glm::vec3 ClosestOnBox(const Box& box, const glm::vec3& p);
// The closest pair between segment a-b and the box; equal points when they meet.
PointPair ClosestSegmentBox(const glm::vec3& a, const glm::vec3& b, const Box& box);
// True when one of the box's face axes alone shows that segment a-b stays farther than `reach`
// from the box: a few dot products that spare the closest-pair search for most far pairs. Never
// true for a pair the exact search would find within reach.
bool SegmentClearOfBox(const glm::vec3& a, const glm::vec3& b, const Box& box, float reach);

}  // namespace engine
