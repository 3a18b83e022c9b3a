/*
 * Checks how long an AudioSource counts as playing, measured in world frames, and how one is
 * picked from a list. Playing and being heard are separate states.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/present/AudioSource.h"

namespace engine {
namespace {

void Frames(World& w, int n) {
  for (int i = 0; i < n; ++i) w.Frame(0.02);
}

TEST(AudioSourceTest, AOneShotPlaysForItsLengthALoopUntilStopped) {
  World world;
  auto& shot = *world.CreateObject("Hit").AddComponent<AudioSource>();
  shot.clipLength = 0.1f;
  auto& beam = *world.CreateObject("Beam").AddComponent<AudioSource>();
  beam.loop = true;
  beam.mute = true;
  Frames(world, 1);
  EXPECT_FALSE(shot.isPlaying());
  shot.Play();
  beam.Play();
  // Four frames make 0.08 s, still within the 0.1 s clip. The fifth reaches its full length and
  // ends it.
  Frames(world, 4);
  EXPECT_TRUE(shot.isPlaying());
  Frames(world, 1);
  EXPECT_FALSE(shot.isPlaying());
  Frames(world, 100);
  EXPECT_TRUE(beam.isPlaying());
  EXPECT_FALSE(beam.audible()) << "muted: running but silent";
  beam.Stop();
  EXPECT_FALSE(beam.isPlaying());
  // Stopping is not final: Play works again afterwards, here sent as a message by name.
  EXPECT_EQ(world.Send(beam.object(), "Play"), 1);
  EXPECT_TRUE(beam.isPlaying());
}

TEST(AudioSourceTest, PicksFromTheListWithTheCosmeticStreamOnly) {
  World world(7);
  // Has the same seed but plays nothing. If picking sounds used the gameplay stream, the two
  // worlds would draw different numbers at the end.
  World control(7);
  std::vector<ObjectHandle> sounds;
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 3; ++i) {
    Object& o = world.CreateObject("sound" + std::to_string(i));
    sources.push_back(o.AddComponent<AudioSource>());
    sounds.push_back(o.handle());
  }
  for (int i = 0; i < 300; ++i) {
    ASSERT_NE(AudioSource::PlayOneOf(sounds, world.random().cosmetic()), nullptr);
  }
  // 300 picks over three sources average 100 each, so 70 leaves room for chance.
  for (AudioSource* s : sources) EXPECT_GT(s->playCount(), 70) << "roughly uniform";
  EXPECT_EQ(world.random().gameplay().Range(0, 1000000),
            control.random().gameplay().Range(0, 1000000));
  EXPECT_EQ(AudioSource::PlayOneOf({}, world.random().cosmetic()), nullptr);
}

}  // namespace
}  // namespace engine
