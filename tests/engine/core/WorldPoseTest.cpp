// World poses are cached per object; every change to a local transform or to the tree must
// reach the whole subtree below it.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The world matrix composed by hand along the parent chain, with no cache involved.
glm::mat4 ChainMatrix(const Object& o) {
  // Read from right to left: a point is scaled first, then turned, then moved. Another order would
  // let the scale stretch the translation.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), o.localPosition()) *
                          glm::toMat4(o.localRotation()) *
                          glm::scale(glm::mat4(1.0f), o.localScale());
  // The parent's matrix stands on the left, so a point passes through the object's own transform
  // first and the root's last.
  return o.parent() ? ChainMatrix(*o.parent()) * local : local;
}

// Multiplies the rotations alone, leaving scale out, so it can be compared directly with the
// object's world rotation.
glm::quat ChainRotation(const Object& o) {
  return o.parent() ? ChainRotation(*o.parent()) * o.localRotation() : o.localRotation();
}

// Compares position, rotation and one transformed point with the values composed by hand. The step
// text names the change that caused a failure.
void ExpectPoseFollowsChain(const Object& o, const std::string& step) {
  const glm::vec3 expected = glm::vec3(ChainMatrix(o) * glm::vec4(0, 0, 0, 1));
  EXPECT_NEAR(glm::distance(o.position(), expected), 0.0f, 1e-5f) << step << ": " << o.name();
  // A quaternion and its negative stand for the same rotation, so the dot product may be 1 or -1;
  // abs accepts both.
  EXPECT_NEAR(std::abs(glm::dot(o.rotation(), ChainRotation(o))), 1.0f, 1e-5f)
      << step << ": " << o.name();
  // The origin does not reveal an error in the object's own scale or rotation. A point with three
  // different non-zero coordinates does.
  const glm::vec3 probe = o.TransformPoint({1.0f, 2.0f, 3.0f});
  const glm::vec3 probeExpected = glm::vec3(ChainMatrix(o) * glm::vec4(1, 2, 3, 1));
  EXPECT_NEAR(glm::distance(probe, probeExpected), 0.0f, 1e-4f) << step << ": " << o.name();
}

// One edit of the tree with the text reported if a pose is wrong afterwards. Each edit gets all
// four objects and uses those it needs.
struct Change {
  const char* what;
  std::function<void(Object& root, Object& middle, Object& leaf, Object& other)> apply;
};

// The changes run in sequence on one tree and are not undone, so their order matters: moving the
// other root affects the middle only because the step before put it there.
TEST(WorldPoseTest, EveryChangeReachesTheCachedPosesOfTheWholeSubtree) {
  World world;
  Object& root = world.CreateObject("root");
  Object& middle = world.CreateObject("middle", &root);
  Object& leaf = world.CreateObject("leaf", &middle);
  Object& other = world.CreateObject("other");
  // The other root gets a place and a turn of its own. At the identity pose, moving the middle
  // below it would not show whether the parent's transform was taken into account.
  other.SetLocalPosition({-4.0f, 0.0f, 9.0f});
  other.SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
  middle.SetLocalPosition({0.0f, 1.0f, 2.0f});
  leaf.SetLocalPosition({1.0f, 0.0f, 0.0f});

  const Change changes[] = {
      {"move the root",
       [](Object& r, Object&, Object&, Object&) {
         r.SetLocalPosition({3, 0, 1});
       }},
      {"turn the root",
       [](Object& r, Object&, Object&, Object&) {
         r.SetLocalEulerAngles({0, 90, 0});
       }},
      {"scale the middle",
       [](Object&, Object& m, Object&, Object&) {
         m.SetLocalScale({2, 2, 2});
       }},
      {"turn the middle",
       [](Object&, Object& m, Object&, Object&) {
         m.SetLocalRotation(glm::angleAxis(0.7f, glm::vec3(1, 0, 0)));
       }},
      {"place the middle in the world",
       [](Object&, Object& m, Object&, Object&) {
         m.SetPosition({5, 5, 5});
       }},
      {"face the middle in the world",
       [](Object&, Object& m, Object&, Object&) {
         m.SetEulerAngles({10, 20, 30});
       }},
      {"world rotation of the leaf",
       [](Object&, Object&, Object& l, Object&) {
         l.SetRotation(glm::angleAxis(1.2f, glm::vec3(0, 0, 1)));
       }},
      {"move the middle under another root keeping its pose",
       [](Object&, Object& m, Object&, Object& o) { m.SetParent(&o); }},
      {"move the other root, now the middle's parent",
       [](Object&, Object&, Object&, Object& o) {
         o.SetLocalPosition({7, 0, -7});
       }},
      {"move the middle back without keeping its pose",
       [](Object& r, Object& m, Object&, Object&) { m.SetParent(&r, false); }},
      {"make the leaf a root", [](Object&, Object&, Object& l, Object&) { l.SetParent(nullptr); }},
      {"put the leaf under the middle again",
       [](Object&, Object& m, Object& l, Object&) { l.SetParent(&m, false); }},
  };
  for (const Change& change : changes) {
    // Read every pose first, so each is cached before the change.
    for (Object* o : {&root, &middle, &leaf, &other}) o->position();
    change.apply(root, middle, leaf, other);
    // All four objects are checked after each change, including those it should leave alone.
    for (Object* o : {&root, &middle, &leaf, &other}) ExpectPoseFollowsChain(*o, change.what);
  }
}

TEST(WorldPoseTest, ANewChildUnderAMovedParentStartsAtTheParentsPose) {
  World world;
  Object& root = world.CreateObject("root");
  // The result is unused; the call fills the cached pose before the move, so a child that picked
  // up the old one would be 2 off in x.
  root.position();
  root.SetLocalPosition({2.0f, 0.0f, 0.0f});
  Object& child = world.CreateObject("child", &root);
  child.SetLocalPosition({0.0f, 0.0f, 1.0f});
  // The parent's (2, 0, 0) plus the child's local (0, 0, 1).
  EXPECT_NEAR(glm::distance(child.position(), glm::vec3(2.0f, 0.0f, 1.0f)), 0.0f, 1e-6f);
  // Changes the parent once the child's pose has been read. The child's local z of 1 becomes 3 and
  // its x stays 2, as the parent's own position is not scaled. Its world scale is 3 with its own
  // scale left at 1.
  root.SetLocalScale({3.0f, 3.0f, 3.0f});
  EXPECT_NEAR(glm::distance(child.lossyScale(), glm::vec3(3.0f)), 0.0f, 1e-6f);
  EXPECT_NEAR(glm::distance(child.position(), glm::vec3(2.0f, 0.0f, 3.0f)), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
