// A collider keeps its world shape between steps; every change to its object's pose (through
// its own transform, an ancestor's or the tree) and to its own fields must reach that shape.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Compares exactly, without tolerance: a kept shape and one freshly computed come from the same
// numbers, so any difference means the kept one is out of date. The kinds are compared first
// because std::get throws when the variant holds another alternative. What is neither Sphere nor
// Box is read as a Capsule, so a new kind of shape needs its own branch here.
bool Same(const Shape& x, const Shape& y) {
  if (x.index() != y.index()) return false;
  if (const auto* s = std::get_if<Sphere>(&x)) {
    const auto& t = std::get<Sphere>(y);
    return s->center == t.center && s->radius == t.radius;
  }
  if (const auto* b = std::get_if<Box>(&x)) {
    const auto& c = std::get<Box>(y);
    return b->center == c.center && b->axes == c.axes && b->halfExtents == c.halfExtents;
  }
  const auto& c = std::get<Capsule>(x);
  const auto& d = std::get<Capsule>(y);
  return c.a == d.a && c.b == d.b && c.radius == d.radius;
}

// A chain of root, middle and leaf, with other as a separate root to move things under. Three
// colliders sit on the leaf and the mover on the middle, so a change to the leaf leaves the mover
// alone, while one to the middle or above must reach all four. The world comes first because the
// members after it are created in it.
struct Scene {
  World world;
  Object& root = world.CreateObject("root");
  Object& middle = world.CreateObject("middle", &root);
  Object& leaf = world.CreateObject("leaf", &middle);
  Object& other = world.CreateObject("other");
  BoxCollider& box = *leaf.AddComponent<BoxCollider>();
  SphereCollider& sphere = *leaf.AddComponent<SphereCollider>();
  CapsuleCollider& capsule = *leaf.AddComponent<CapsuleCollider>();
  CharacterMover& mover = *middle.AddComponent<CharacterMover>();

  // The order is fixed: the test matches shapes taken before and after a change by index.
  std::vector<Collider*> colliders() { return {&box, &sphere, &capsule, &mover}; }
};

// Whether some collider's shape must differ after the change; a moved tree that keeps its world
// pose may or may not round to the same numbers.
enum class Moves { Some, None, Either };

// One step of the test: what names it in failure messages, apply performs it, and moves says
// whether at least one shape must come out different. Most steps move something, hence the
// default.
struct Change {
  const char* what;
  std::function<void(Scene&)> apply;
  Moves moves = Moves::Some;
};

// The changes run in sequence on one scene and build on each other. Moving the leaf's new parent,
// for example, only means something because the step before put the leaf there. Inserting or
// reordering steps can turn a later one into a change that moves nothing.
TEST(WorldShapeCacheTest, EveryPoseAndFieldChangeReachesTheKeptShape) {
  Scene s;
  // The other root gets a place and a turn of its own, so that moving objects under it without
  // keeping their pose really changes their shapes.
  s.other.SetLocalPosition({-4, 0, 9});
  s.other.SetLocalEulerAngles({0, 45, 0});
  s.middle.SetLocalPosition({0, 1, 2});
  s.leaf.SetLocalPosition({1, 0, 0});

  const Change changes[] = {
      {"move the leaf",
       [](Scene& c) {
         c.leaf.SetLocalPosition({1, 2, 3});
       }},
      {"turn the leaf",
       [](Scene& c) {
         c.leaf.SetLocalEulerAngles({0, 30, 0});
       }},
      {"scale the leaf",
       [](Scene& c) {
         c.leaf.SetLocalScale({1, 2, 3});
       }},
      {"move the root",
       [](Scene& c) {
         // The colliders hang one and two levels below the root, so the change has to travel down
         // the tree.
         c.root.SetLocalPosition({3, 0, 1});
       }},
      {"turn the root",
       [](Scene& c) {
         c.root.SetLocalEulerAngles({0, 90, 0});
       }},
      {"scale the middle",
       [](Scene& c) {
         c.middle.SetLocalScale({2, 2, 2});
       }},
      {"turn the middle",
       [](Scene& c) { c.middle.SetLocalRotation(glm::angleAxis(0.7f, glm::vec3(1, 0, 0))); }},
      {"place the middle in the world",
       [](Scene& c) {
         c.middle.SetPosition({5, 5, 5});
       }},
      {"face the leaf in the world",
       [](Scene& c) {
         c.leaf.SetEulerAngles({10, 20, 30});
       }},
      {"move the leaf under a turned root, keeping its pose",
       [](Scene& c) {
         // Nothing hangs under other yet, so this scaling moves no collider. It makes the new
         // parent turned and unevenly scaled before the leaf arrives, and the world pose then has
         // to be worked out again through it.
         c.other.SetLocalScale({1, 3, 1});
         c.leaf.SetParent(&c.other);
       },
       Moves::Either},
      {"move the leaf's new parent",
       [](Scene& c) {
         // From {-4, 0, 9} to {-4, 1, 8}: the leaf's colliders shift by {0, 1, -1}, while the
         // mover stays behind with the middle.
         c.other.SetLocalPosition({-4, 1, 8});
       }},
      {"move the leaf back, not keeping its pose",
       [](Scene& c) { c.leaf.SetParent(&c.middle, false); }},
      {"make the middle a root, not keeping its pose",
       [](Scene& c) { c.middle.SetParent(nullptr, false); }},
      {"put the middle under the leaf's old root",
       [](Scene& c) { c.middle.SetParent(&c.other, false); }},
      {"move the new root",
       [](Scene& c) {
         // By now the middle and the leaf both hang under other, so all four shapes must follow.
         c.other.SetLocalPosition({0, -7, 2});
       }},
      {"change every centre",
       [](Scene& c) {
         // Assigned directly, with no setter call that could mark the shape as outdated. The
         // change must still be noticed, as with the sizes assigned below.
         for (Collider* k : c.colliders()) k->center = {0.5f, -1, 2};
       }},
      {"resize the box",
       [](Scene& c) {
         c.box.SetSize({2, 0.5f, 4});
       }},
      {"give the box a negative side", [](Scene& c) { c.box.size.y = -3; }},
      {"change the sphere's radius", [](Scene& c) { c.sphere.radius = 1.25f; }},
      {"change the capsule's radius", [](Scene& c) { c.capsule.radius = 0.2f; }},
      {"change the capsule's height", [](Scene& c) { c.capsule.height = 5; }},
      {"lay the capsule along x", [](Scene& c) { c.capsule.direction = CapsuleCollider::Axis::X; }},
      {"lay the mover along z", [](Scene& c) { c.mover.direction = CapsuleCollider::Axis::Z; }},
      {"change the mover's size",
       [](Scene& c) {
         c.mover.radius = 0.8f;
         c.mover.height = 3;
       }},
      {"switch every collider off and back on",
       [](Scene& c) {
         for (Collider* k : c.colliders()) {
           k->SetEnabled(false);
           k->SetEnabled(true);
         }
       },
       Moves::None},
      {"hide and show the root",
       [](Scene& c) {
         c.root.SetActive(false);
         c.root.SetActive(true);
       },
       Moves::None},
  };

  for (const Change& change : changes) {
    std::vector<Shape> before;
    // Asking for the shape here also makes each collider keep one. Without that, a missed change
    // could go unseen, because the shape would first be computed after it.
    for (Collider* k : s.colliders()) before.push_back(k->WorldShape());
    change.apply(s);
    bool anyChanged = false;
    for (std::size_t i = 0; i < before.size(); ++i) {
      Collider& k = *s.colliders()[i];
      // Copied before the fresh shape is asked for, so that computing the fresh one cannot affect
      // the value under test.
      const Shape kept = k.WorldShape();
      EXPECT_TRUE(Same(kept, k.FreshWorldShape())) << change.what << ": " << k.typeName();
      if (!Same(kept, before[i])) anyChanged = true;
    }
    // A change that moves nothing would not show a stale shape.
    if (change.moves != Moves::Either) {
      // This works both ways: a step marked Some must change at least one shape, and one marked
      // None must leave all four exactly equal.
      EXPECT_EQ(anyChanged, change.moves == Moves::Some) << change.what;
    }
  }
}

}  // namespace
}  // namespace engine
