#include "engine/physics/ClosestPoints.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {
namespace {
constexpr float kParallel = 1e-8f;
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

bool SegmentClearOfBox(const glm::vec3& a, const glm::vec3& b, const Box& box, float reach) {
  for (int k = 0; k < 3; ++k) {
    const float half = box.halfExtents[k];
    if (!(half >= 0.0f)) return false;  // a box the exact search must judge
    // Both ends past one face's slab, so the whole segment is: the box lies within the slab.
    // The margin keeps rounding (and axes a hair off unit length) on the exact search's side.
    const float limit = (half + reach) * 1.0001f + 1e-4f;
    const float pa = glm::dot(a - box.center, box.axes[k]);
    const float pb = glm::dot(b - box.center, box.axes[k]);
    if ((pa > limit && pb > limit) || (pa < -limit && pb < -limit)) return true;
  }
  return false;
}

PointPair ClosestSegmentBox(const glm::vec3& a, const glm::vec3& b, const Box& box) {
  // In the box's frame each coordinate of the segment point is linear in t, and the squared
  // distance is the sum, per axis, of the squared overshoot past the slab [-h, h]. That sum is
  // a convex quadratic between the (at most six) parameters where the point crosses a slab
  // face, so the minimum is the best of one clamped vertex per piece: exact, no iteration.
  const glm::vec3 offset = a - box.center;
  const glm::vec3 along = b - a;
  float origin[3];
  float slope[3];
  float cuts[8];
  int cutCount = 0;
  cuts[cutCount++] = 0.0f;
  for (int k = 0; k < 3; ++k) {
    origin[k] = glm::dot(offset, box.axes[k]);
    slope[k] = glm::dot(along, box.axes[k]);
    if (slope[k] == 0.0f) continue;
    for (float face : {-box.halfExtents[k], box.halfExtents[k]}) {
      const float t = (face - origin[k]) / slope[k];
      if (t > 0.0f && t < 1.0f) cuts[cutCount++] = t;
    }
  }
  cuts[cutCount++] = 1.0f;
  // At most eight values: an insertion sort.
  for (int i = 1; i < cutCount; ++i) {
    for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  }

  // The squared distance at t, in the box's frame: no world-space point is built per try.
  const auto distance2At = [&](float t) {
    float sum = 0.0f;
    for (int k = 0; k < 3; ++k) {
      const float x = origin[k] + slope[k] * t;
      const float past = x - std::clamp(x, -box.halfExtents[k], box.halfExtents[k]);
      sum += past * past;
    }
    return sum;
  };
  float bestT = 0.0f;
  float best = distance2At(0.0f);
  for (int i = 0; i + 1 < cutCount && best > 0.0f; ++i) {
    const float lo = cuts[i];
    const float hi = cuts[i + 1];
    if (!(hi > lo)) continue;
    // Which slab faces the point is past is fixed inside a piece: read it at the middle.
    const float mid = 0.5f * (lo + hi);
    float curve = 0.0f;  // the piece is curve * t^2 + lean * t + constant
    float lean = 0.0f;
    for (int k = 0; k < 3; ++k) {
      const float x = origin[k] + slope[k] * mid;
      float past = 0.0f;
      if (x > box.halfExtents[k]) {
        past = origin[k] - box.halfExtents[k];
      } else if (x < -box.halfExtents[k]) {
        past = origin[k] + box.halfExtents[k];
      } else {
        continue;
      }
      curve += slope[k] * slope[k];
      lean += 2.0f * past * slope[k];
    }
    const float t = curve > 0.0f ? std::clamp(-lean / (2.0f * curve), lo, hi) : lo;
    const float f = distance2At(t);
    if (f < best) {
      best = f;
      bestT = t;
    }
  }
  if (distance2At(1.0f) < best) bestT = 1.0f;
  const glm::vec3 p = PointOnSegment(a, b, bestT);
  return {p, ClosestOnBox(box, p)};
}

}  // namespace engine
