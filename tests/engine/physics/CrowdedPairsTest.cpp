// Past a few hundred colliders the pair search runs on a grid; the touching pairs must be exactly
// those the shape tests find between every two colliders, whatever sizes and places they have.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/ContactBody.h"
#include "engine/physics/ShapeOverlap.h"

namespace engine::testing {
namespace {

TEST(CrowdedPairsTest, TheGridFindsEveryTouchingPairAndNoOther) {
  PhysicsScene scene;
  std::uint32_t seed = 99;
  auto next = [&seed](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  std::vector<Collider*> colliders;
  for (int i = 0; i < 400; ++i) {
    const std::string name = fmt::format("c{}", i);
    const glm::vec3 at(next(-20, 20), next(-2, 2), next(-20, 20));
    const bool trigger = i % 3 != 0;
    Object* made = nullptr;
    if (i % 50 == 0) {
      // Walls and slabs across the arena, turned: they span many cells.
      made = &scene.Box(name, at, {next(10, 45), next(0.2f, 3), next(0.2f, 3)}, trigger);
      made->SetLocalEulerAngles({0, next(0, 180), 0});
    } else if (i % 25 == 5) {
      // Blasts: wide enough to span many cells too, and overlapping one another.
      made = &scene.Sphere(name, at, next(3, 6), trigger);
    } else if (i % 2 == 0) {
      made = &scene.Sphere(name, at, next(0.05f, 1.5f), trigger);
    } else {
      made = &scene.Box(name, at, {next(0.1f, 3), next(0.1f, 3), next(0.1f, 3)}, trigger);
      made->SetLocalEulerAngles({next(0, 90), next(0, 180), 0});
    }
    if (i == 7 || i == 8) made->SetPosition({20.0f + i, 0, -20});  // sharing a cell's edge
    colliders.push_back(made->GetComponent<Collider>());
  }
  // Two colliders on one body never touch, even overlapping.
  Object& body = scene.world.CreateObject("body");
  body.AddComponent<ContactBody>();
  for (int part = 0; part < 2; ++part) {
    Object& o = scene.world.CreateObject(fmt::format("part{}", part), &body);
    auto* c = o.AddComponent<SphereCollider>();
    c->radius = 1.0f;
    c->isTrigger = true;
    colliders.push_back(c);
  }
  scene.Frames(1);

  int touching = 0;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    for (std::size_t j = i + 1; j < colliders.size(); ++j) {
      const Collider& a = *colliders[i];
      const Collider& b = *colliders[j];
      const bool sameBody = a.Body() && a.Body() == b.Body();
      const bool expected =
          (a.isTrigger || b.isTrigger) && !sameBody && Overlaps(a.WorldShape(), b.WorldShape());
      EXPECT_EQ(scene.physics().AreTouching(a, b), expected)
          << a.object().name() << " and " << b.object().name();
      touching += expected ? 1 : 0;
    }
  }
  EXPECT_GT(touching, 100) << "a scene this crowded has many touching pairs";
}

}  // namespace
}  // namespace engine::testing
