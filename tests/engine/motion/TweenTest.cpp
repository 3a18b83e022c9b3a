/*
 * Drives tweens through whole world frames of 0.02 s and checks the tweened field after them. A
 * tween reads its start value from the field, is keyed by owner and property name, and is advanced
 * by the world's TweenRunner rather than by the caller. The tests pin down when the first advance
 * happens, what replaces or drops a running tween, and that the end value is met exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/TweenRunner.h"

namespace engine {
namespace {

class Knockback : public Component {
 public:
  static void Describe(ComponentDescriptor<Knockback>&) {}
  float speed = 0.0f;
  float scale = 0.1f;
};
KESTROM_REGISTER_COMPONENT(Knockback);

// The world is declared first: the owner and the runner live in it.
class TweenFixture : public ::testing::Test {
 protected:
  World world;
  Knockback& owner = *world.CreateObject("Robot").AddComponent<Knockback>();
  TweenRunner& tweens = TweenRunner::Of(world);
};

TEST_F(TweenFixture, QuadraticEaseOutFadesAsTheSquareOfTheTimeLeft) {
  world.Frame(0.02);
  owner.speed = -15.0f;
  tweens.StartField(owner, "speed", &Knockback::speed, 0.0f, 1.0f);
  // Stops at 0.98 s, one frame short of the end, so that the 50th frame can be checked for exact
  // equality. No ease is passed, so this also pins the default curve: at 0.5 s the speed is -15 *
  // 0.25 = -3.75.
  for (int frame = 1; frame <= 49; ++frame) {
    world.Frame(0.02);
    const float t = frame * 0.02f;
    ASSERT_NEAR(owner.speed, -15.0f * (1 - t) * (1 - t), 1e-3f) << "at " << t << " s";
  }
  world.Frame(0.02);
  EXPECT_EQ(owner.speed, 0.0f) << "ends exactly on the target";
  EXPECT_FALSE(tweens.IsRunning(owner, "speed"));
}

TEST_F(TweenFixture, FirstAdvancedInTheFrameAfterItStarts) {
  owner.scale = 0.1f;
  tweens.StartField(owner, "scale", &Knockback::scale, 1.0f, 1.0f, Ease::Linear);
  // Starting a tween leaves the field as it was; only a frame writes to it.
  EXPECT_EQ(owner.scale, 0.1f);
  // Started between frames: the next frame is the first to move it, by that frame's time.
  world.Frame(0.02);
  EXPECT_NEAR(owner.scale, 0.1f + 0.9f * 0.02f, 1e-5f);
}

// Starts a tween from its own update, in the middle of a frame.
class StartsInUpdate : public Component {
 public:
  static void Describe(ComponentDescriptor<StartsInUpdate>&) {}
  void Update() override {
    // Update runs every frame, and a second start on the same key would replace the tween and
    // begin its duration again.
    if (started) return;
    started = true;
    TweenRunner::Of(world()).StartField(*this, "value", &StartsInUpdate::value, 1.0f, 1.0f,
                                        Ease::Linear);
  }
  bool started = false;
  float value = 0.0f;
};
KESTROM_REGISTER_COMPONENT(StartsInUpdate);

TEST(TweenStartTest, ATweenStartedInAnUpdateWaitsForTheNextFrame) {
  World world;
  auto& c = *world.CreateObject("Puddle").AddComponent<StartsInUpdate>();
  world.Frame(0.02);
  // The frame that ran the Update must not advance the new tween; the second frame moves it by
  // 0.02 of its 1 s.
  EXPECT_EQ(c.value, 0.0f);
  world.Frame(0.02);
  EXPECT_NEAR(c.value, 0.02f, 1e-5f);
}

TEST_F(TweenFixture, ANewTweenOnTheSameKeyReplacesTheRunningOne) {
  world.Frame(0.02);
  owner.speed = -10.0f;
  tweens.StartField(owner, "speed", &Knockback::speed, 0.0f, 1.0f, Ease::Linear);
  for (int i = 0; i < 25; ++i) world.Frame(0.02);  // half way: -5
  EXPECT_NEAR(owner.speed, -5.0f, 1e-3f);
  owner.speed = -20.0f;
  tweens.StartField(owner, "speed", &Knockback::speed, 0.0f, 1.0f, Ease::Linear);
  // Another property of the same owner is a separate key.
  tweens.StartField(owner, "scale", &Knockback::scale, 1.0f, 2.0f, Ease::Linear);
  // The replaced speed tween no longer counts, which leaves the new one and the scale tween.
  EXPECT_EQ(tweens.runningCount(), 2u);
  world.Frame(0.02);
  // One frame into the new fade gives -20 * 0.98 = -19.6; the old tween would have written about
  // -4.8.
  EXPECT_NEAR(owner.speed, -19.6f, 1e-3f) << "fades from the new start, not the old";
  // Brings the total to 1.02 s, past the speed tween's 1 s but inside the scale tween's 2 s.
  for (int i = 0; i < 50; ++i) world.Frame(0.02);
  EXPECT_EQ(owner.speed, 0.0f);
  EXPECT_TRUE(tweens.IsRunning(owner, "scale"));
}

TEST_F(TweenFixture, RunsWhileHiddenAndIsDroppedWithItsOwner) {
  tweens.StartField(owner, "scale", &Knockback::scale, 1.0f, 1.0f, Ease::Linear);
  owner.object().SetActive(false);
  for (int i = 0; i < 10; ++i) world.Frame(0.02);
  EXPECT_NEAR(owner.scale, 0.1f + 0.9f * 0.2f, 1e-3f);
  world.Destroy(owner.object());
  world.Frame(0.02);
  // Only about 0.2 s of the 1 s had run, so the tween is gone because its owner is, not because it
  // finished.
  EXPECT_EQ(tweens.runningCount(), 0u);
  for (int i = 0; i < 5; ++i) world.Frame(0.02);  // would touch a dead owner under ASan
}

TEST_F(TweenFixture, AZeroDurationLandsOnTheTargetNextFrame) {
  tweens.StartField(owner, "scale", &Knockback::scale, 0.01f, 0.0f);
  world.Frame(0.02);
  EXPECT_EQ(owner.scale, 0.01f);
}

TEST(EaseTest, CurvesMeetTheirEnds) {
  for (Ease e : {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut}) {
    // Exact equality matters here: a curve that missed 1 by a rounding error would end a tween
    // beside its target.
    EXPECT_EQ(ApplyEase(e, 0.0f), 0.0f);
    EXPECT_EQ(ApplyEase(e, 1.0f), 1.0f);
  }
  EXPECT_FLOAT_EQ(ApplyEase(Ease::QuadOut, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(ApplyEase(Ease::QuadIn, 0.5f), 0.25f);
  // The first half follows 2 * t * t, so 0.25 gives 0.125.
  EXPECT_FLOAT_EQ(ApplyEase(Ease::QuadInOut, 0.25f), 0.125f);
}

}  // namespace
}  // namespace engine
