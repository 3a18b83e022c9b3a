#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ClosestPoints.h"

namespace engine {
namespace {

float DistanceSquaredToBox(const Box& box, const glm::vec3& p) {
  const glm::vec3 d = p - ClosestOnBox(box, p);
  return glm::dot(d, d);
}

float PairDistance(const PointPair& pair) {
  return glm::length(pair.onFirst - pair.onSecond);
}

// The golden-section search the engine used before the exact form: a slow but independent
// reference, since the distance along the segment is convex.
float SearchedDistance(const glm::vec3& a, const glm::vec3& b, const Box& box) {
  constexpr float kGolden = 0.6180340f;
  float lo = 0.0f;
  float hi = 1.0f;
  for (int i = 0; i < 200 && hi - lo > 1e-7f; ++i) {
    const float m1 = hi - kGolden * (hi - lo);
    const float m2 = lo + kGolden * (hi - lo);
    if (DistanceSquaredToBox(box, PointOnSegment(a, b, m1)) <=
        DistanceSquaredToBox(box, PointOnSegment(a, b, m2))) {
      hi = m2;
    } else {
      lo = m1;
    }
  }
  float best = DistanceSquaredToBox(box, PointOnSegment(a, b, 0.5f * (lo + hi)));
  best = std::min({best, DistanceSquaredToBox(box, a), DistanceSquaredToBox(box, b)});
  return std::sqrt(best);
}

Box MakeBox(const glm::vec3& center, const glm::vec3& eulerRadians, const glm::vec3& half) {
  return Box{center, glm::mat3_cast(glm::quat(eulerRadians)), half};
}

struct Case {
  const char* what;
  glm::vec3 a;
  glm::vec3 b;
  float distance;
};

TEST(ClosestSegmentBoxTest, KnownCasesHaveTheirExactDistance) {
  const Box unit = MakeBox(glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f));
  const Case cases[] = {
      {"parallel to a face", {2.0f, -3.0f, 0.0f}, {2.0f, 3.0f, 0.0f}, 1.0f},
      {"passing an edge", {3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f}, std::sqrt(0.5f)},
      {"pointing at a corner", {3.0f, 3.0f, 3.0f}, {2.0f, 2.0f, 2.0f}, std::sqrt(3.0f)},
      {"through the box", {-5.0f, 0.2f, 0.3f}, {5.0f, 0.2f, 0.3f}, 0.0f},
      {"ending inside", {0.5f, 0.5f, 0.5f}, {4.0f, 0.5f, 0.5f}, 0.0f},
      {"a point segment", {0.0f, 4.0f, 0.0f}, {0.0f, 4.0f, 0.0f}, 3.0f},
      {"skew past a corner", {2.0f, 2.0f, -4.0f}, {2.0f, 2.0f, 4.0f}, std::sqrt(2.0f)},
  };
  for (const Case& c : cases) {
    const PointPair pair = ClosestSegmentBox(c.a, c.b, unit);
    EXPECT_NEAR(PairDistance(pair), c.distance, 1e-5f) << c.what;
    // The box point is the box's own closest point to the segment point.
    EXPECT_NEAR(glm::length(pair.onSecond - ClosestOnBox(unit, pair.onFirst)), 0.0f, 1e-6f)
        << c.what;
  }
}

TEST(ClosestSegmentBoxTest, MatchesTheSearchOnRandomSegmentsAndTurnedBoxes) {
  std::uint32_t seed = 2024;
  auto next = [&seed](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 2000; ++i) {
    const Box box = MakeBox({next(-2, 2), next(-2, 2), next(-2, 2)},
                            {next(-3.2f, 3.2f), next(-3.2f, 3.2f), next(-3.2f, 3.2f)},
                            {next(0.05f, 3), next(0.05f, 3), next(0.05f, 3)});
    const glm::vec3 a(next(-6, 6), next(-6, 6), next(-6, 6));
    // Every fourth segment is short, as a robot capsule's axis is beside a wall.
    const float reach = i % 4 == 0 ? 0.3f : 6.0f;
    const glm::vec3 b =
        a + glm::vec3(next(-reach, reach), next(-reach, reach), next(-reach, reach));
    const PointPair pair = ClosestSegmentBox(a, b, box);
    const float reference = SearchedDistance(a, b, box);
    EXPECT_NEAR(PairDistance(pair), reference, 1e-4f) << "case " << i;
    // The pair lies on the segment: its segment point is within the segment's span.
    const float t = ClosestOnSegment(pair.onFirst, a, b);
    EXPECT_NEAR(glm::length(PointOnSegment(a, b, t) - pair.onFirst), 0.0f, 1e-4f) << "case " << i;
  }
}

// The quick rejection may only say "clear" of pairs the exact search finds beyond reach.
TEST(ClosestSegmentBoxTest, TheQuickRejectionNeverClearsAPairWithinReach) {
  std::uint32_t seed = 77;
  auto next = [&seed](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 4000; ++i) {
    const Box box = MakeBox({next(-2, 2), next(-2, 2), next(-2, 2)},
                            {next(-3.2f, 3.2f), next(-3.2f, 3.2f), next(-3.2f, 3.2f)},
                            {next(0.05f, 3), next(0.05f, 3), next(0.05f, 3)});
    const glm::vec3 a(next(-8, 8), next(-8, 8), next(-8, 8));
    const glm::vec3 b = a + glm::vec3(next(-1, 1), next(-1, 1), next(-1, 1));
    const float distance = PairDistance(ClosestSegmentBox(a, b, box));
    // Half the cases put the reach right at the exact distance, where rounding decides.
    const float reach = i % 2 == 0 ? distance : next(0.1f, 1.0f);
    if (SegmentClearOfBox(a, b, box, reach)) {
      EXPECT_GT(distance, reach) << "case " << i;
    }
  }
  const Box unit = MakeBox(glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f));
  // A segment resting on the top face, as a robot stands on the floor, is never cleared.
  EXPECT_FALSE(SegmentClearOfBox({0, 1.5f, 0}, {0, 3, 0}, unit, 0.5f));
  EXPECT_FALSE(SegmentClearOfBox({0, 1, 0}, {0, 1, 0}, unit, 0.0f));
  const Box flat = MakeBox(glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f, -1.0f, 1.0f));
  EXPECT_FALSE(SegmentClearOfBox({0, 9, 0}, {0, 9, 0}, flat, 0.5f)) << "a negative side";
}

}  // namespace
}  // namespace engine
