/*
 * Runs a particle effect, a camera shake and a bolt in a bare World and checks what each shows
 * after a known number of frames. Time moves only through Frames, in steps of 0.02 s, so the
 * expected states follow from counting frames. Handles are used where an object may be gone by the
 * time it is looked at.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/present/BoltEffect.h"
#include "engine/present/Camera.h"
#include "engine/present/CameraShake.h"
#include "engine/present/ParticleEffect.h"

namespace engine {
namespace {

void Frames(World& w, int n) {
  for (int i = 0; i < n; ++i) w.Frame(0.02);
}

TEST(ParticleEffectTest, PlaysStopsAndRemovesItselfOnTime) {
  World world;
  Object& hit = world.CreateObject("HitEffect");
  auto& fx = *hit.AddComponent<ParticleEffect>();
  fx.duration = 0.5f;
  fx.destroyAfter = 1.5f;
  const ObjectHandle handle = hit.handle();
  Frames(world, 1);
  EXPECT_TRUE(fx.isPlaying()) << "plays on start";
  fx.Stop();
  EXPECT_FALSE(fx.isPlaying());
  fx.Play();
  // 26 frames are 0.52 s, just past the 0.5 s duration counted from the Play above.
  Frames(world, 26);
  EXPECT_FALSE(fx.isPlaying()) << "a one-shot ends after its duration";
  Frames(world, 48);  // 1.48 s since the start
  EXPECT_TRUE(handle.valid());
  Frames(world, 1);
  EXPECT_FALSE(handle.valid());
}

TEST(CameraShakeTest, ShakesTheViewAndSettlesBack) {
  World world;
  Object& camera = world.CreateObject("Main Camera");
  camera.SetPosition({0, 10, -10});
  auto& view = *camera.AddComponent<Camera>();
  auto& shake = *camera.AddComponent<CameraShake>();
  Frames(world, 1);
  shake.ShakeOnce({0.5f, 10.0f, 0.1f, 0.4f});
  float largest = 0.0f;
  for (int i = 0; i < 20; ++i) {
    Frames(world, 1);
    // Subtracting the object's position leaves only the shake. The largest value is kept because a
    // single frame may lie close to zero.
    largest = std::max(largest, glm::length(view.viewPosition() - camera.position()));
    // With up to 0.5 on each axis the longest offset is the diagonal, 0.5 * sqrt(3) or about 0.87,
    // plus a little room for rounding.
    EXPECT_LE(glm::length(shake.offset()), 0.5f * std::sqrt(3.0f) + 1e-4f);
  }
  EXPECT_GT(largest, 0.1f);
  EXPECT_EQ(camera.position(), glm::vec3(0, 10, -10)) << "the pose itself is untouched";
  Frames(world, 10);
  EXPECT_EQ(shake.activeShakes(), 0u);
  EXPECT_EQ(view.viewPosition(), camera.position());
  EXPECT_EQ(world.Send(camera, "Shake"), 1) << "a shake with its own settings";
  EXPECT_EQ(shake.activeShakes(), 1u);
}

TEST(BoltEffectTest, FollowsBothEndsAndNoticesWhenOneIsGone) {
  World world;
  Object& from = world.CreateObject("Blast");
  Object& to = world.CreateObject("Player2");
  to.SetPosition({0, 0, 6});
  auto& bolt = *world.CreateObject("Bolt").AddComponent<BoltEffect>();
  bolt.startObject = from.handle();
  bolt.endObject = to.handle();
  bolt.segments = 6;
  Frames(world, 1);
  // Six segments need seven points, both ends included. The assert also keeps front() and back()
  // below off an empty list.
  ASSERT_EQ(bolt.points().size(), 7u);
  to.SetPosition({4, 1, 2});
  Frames(world, 1);
  EXPECT_TRUE(bolt.connected());
  EXPECT_EQ(bolt.points().front(), from.position());
  EXPECT_EQ(bolt.points().back(), glm::vec3(4, 1, 2));
  world.Destroy(to);
  Frames(world, 2);
  EXPECT_FALSE(bolt.connected());
  EXPECT_EQ(bolt.points().back(), glm::vec3(4, 1, 2)) << "keeps its last shape";
}

}  // namespace
}  // namespace engine
