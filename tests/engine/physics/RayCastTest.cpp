/*
 * Casts rays into small scenes and checks what is struck and how far away. The fixture tests share
 * a bullet in front of a wall and cover hits, misses, the distance limit and colliders that do not
 * count. The parameterised test builds one shape around z = 10 per case and measures where a ray
 * from the origin enters it.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace engine::testing {
namespace {

class RayCastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Sphere("Bullet", {0, 1, 5}, 0.5f, true);  // triggers are hit like solids
    scene.Box("Wall", {0, 1, 12}, {10, 4, 2}, false);
    scene.Frames(1);
  }
  std::optional<RayHit> Cast(glm::vec3 from, glm::vec3 dir,
                             float limit = PhysicsWorld::kUnlimited) {
    return scene.physics().RayCast(from, dir, limit);
  }
  PhysicsScene scene;
};

TEST_F(RayCastTest, ReturnsTheFirstColliderThePointAndTheDistance) {
  // The direction has length 2 on purpose: distance must still come out in world units. The sphere
  // at z 5 with radius 0.5 is entered at 5 - 0.5 = 4.5, not at half that.
  const auto hit = Cast({0, 1, 0}, {0, 0, 2});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get()->name(), "Bullet");
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
}

TEST_F(RayCastTest, MissesAndLimits) {
  EXPECT_FALSE(Cast({0, 1, 0}, {0, 0, -1})) << "pointing away";
  EXPECT_FALSE(Cast({0, 1, 0}, {0, 0, 1}, 4.0f)) << "bounded short of the bullet";
  EXPECT_FALSE(Cast({0, 1, 0}, {0, 0, 0})) << "no direction";
  EXPECT_FALSE(Cast({0, 10, 0}, {0, 0, 1})) << "passes above";
}

TEST_F(RayCastTest, SkipsTheColliderItStartsInAndOnesSwitchedOff) {
  // The ray begins at the bullet's centre, so the bullet is passed over. The wall is 2 deep around
  // z 12, its near face is at 11, and 11 - 5 gives 6.
  auto hit = Cast({0, 1, 5}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get()->name(), "Wall");
  EXPECT_NEAR(hit->distance, 6.0f, 1e-4f);
  // No frame runs between switching off and casting, so the ray must see the change at once. The
  // same holds for hiding the wall below.
  scene.world.Find("Bullet")->GetComponent<SphereCollider>()->SetEnabled(false);
  hit = Cast({0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get()->name(), "Wall");
  scene.world.Find("Wall")->SetActive(false);
  EXPECT_FALSE(Cast({0, 1, 0}, {0, 0, 1}));
}

struct ShapeCase {
  const char* name;
  std::function<void(Object&)> build;
  float expectedDistance;
};

class RayShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(RayShapeTest, MeasuresTheEntryDistance) {
  PhysicsScene scene;
  Object& target = scene.world.CreateObject("Target");
  target.SetPosition({0, 0, 10});
  GetParam().build(target);
  scene.Frames(1);
  const auto hit = scene.physics().RayCast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, GetParam().expectedDistance, 1e-3f);
}

const ShapeCase kShapes[] = {
    {"ScaledSphere",
     [](Object& o) {
       // The radius follows the largest scale, even across the ray: 1 * 2 = 2, so entry is at 10 -
       // 2 = 8.
       o.AddComponent<SphereCollider>()->radius = 1;
       o.SetLocalScale({1, 2, 1});
     },
     8.0f},
    {"BoxTurned45",
     [](Object& o) {
       // Turned by 45 degrees, the box meets the ray with an edge, half a diagonal (the square
       // root of 2) before its centre.
       o.AddComponent<BoxCollider>()->size = {2, 2, 2};
       o.SetEulerAngles({0, 45, 0});
     },
     10.0f - std::sqrt(2.0f)},
    {"CapsuleAcross",
     [](Object& o) {
       auto* c = o.AddComponent<CapsuleCollider>();
       c->direction = CapsuleCollider::Axis::X;
       c->radius = 0.5f;
     },
     9.5f},
    {"CapsuleAlongTheRay",
     [](Object& o) {
       auto* c = o.AddComponent<CapsuleCollider>();
       c->direction = CapsuleCollider::Axis::Z;
       // Height counts the round caps: half of 4 lies before the centre, so entry is at 8.
       c->height = 4;
     },
     8.0f},
    {"BoxCentreOffset",
     [](Object& o) {
       auto* b = o.AddComponent<BoxCollider>();
       // The centre moves to z 7 and the default box reaches 0.5 from it, which gives 6.5.
       b->center = {0, 0, -3};
     },
     6.5f},
};

INSTANTIATE_TEST_SUITE_P(Shapes, RayShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
