/*
 * Plays short battles between two robots to check when the plank does damage, when it swings, and
 * how the sword differs from it. Damage comes from contact, so tests move Player2 in and out of
 * reach and read the core's hp; swings come from the arm messages, so tests send ArmOn and ArmOff
 * and count how often an animation has started. The two are independent in the plank: it hurts
 * without firing, and it can fire without touching anyone. Results are read after frames have run,
 * because contacts and animation starts show up there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/present/Animator.h"
#include "game/battle/AttachmentPointWeapon.h"
#include "game/battle/Weapon_Plank.h"
#include "game/battle/Weapon_Sword.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "support/BattleArena.h"

namespace kestrom::testing {
namespace {

// Player1 with one plank on its left arm, Player2 unarmed, both in battle.
class Weapon_PlankTest : public ArenaFixture {
 protected:
  // The right arms are cleared for both robots and the left arm for Player2 only, which leaves the
  // default left weapon of Player1 as the one weapon in the battle.
  void SetUp() override {
    Loadout onePlank;
    onePlank.rightArm.clear();
    Loadout unarmed;
    unarmed.rightArm.clear();
    unarmed.leftArm.clear();
    PrepareBattle(onePlank, unarmed);
    BeginBattle();
  }
  // Looks the plank up on every call and dereferences it unchecked, so the left arm must still
  // carry one.
  Weapon_Plank& Plank() { return *Part(1, "LeftArm")->GetComponentInChildren<Weapon_Plank>(); }
  engine::Animator& Swings() { return *ComponentOn<engine::Animator>(Plank().swordAnimator); }
  // Player2 within reach of Player1's weapons, or far away.
  void Touch() { Robot(2).SetPosition({0, 0, -8}); }
  void Separate() { Robot(2).SetPosition({0, 0, 5}); }
};

TEST_F(Weapon_PlankTest, EachNewContactHurtsOnceWhetherSwingingOrNot) {
  Touch();
  Frames(3);
  // One contact costs 1.5 hp: 100 falls to 98.5 here and to 97 after the robots have parted and
  // met again.
  EXPECT_FLOAT_EQ(Core(2).hp, 98.5f);
  Frames(30);
  EXPECT_FLOAT_EQ(Core(2).hp, 98.5f) << "staying in contact does not repeat the damage";
  Separate();
  Frames(2);
  Touch();
  Frames(2);
  EXPECT_FLOAT_EQ(Core(2).hp, 97.0f);
  EXPECT_FLOAT_EQ(Core(1).hp, 100.0f) << "its own robot is never hurt";
  int effects = 0;
  for (engine::Object* o : world.objects()) effects += o->name() == "ParticleEffect_PlankHit";
  // A lower bound, because an effect object from the first hit may already be gone when the world
  // is searched.
  EXPECT_GE(effects, 1);
}

TEST_F(Weapon_PlankTest, ItSwingsAtOnceThenEveryCooldownWhileFiring) {
  world.Send(*Robot(1).FindChild("LeftArm"), msg::ArmOn, {}, engine::Required::Yes);
  Frames(2);
  EXPECT_EQ(Swings().timesStarted("attack_left"), 1);
  EXPECT_FALSE(Plank().isReady);
  Seconds(1.1);  // the cooldown, rounded up to whole frames, and the animator's next frame
  EXPECT_EQ(Swings().timesStarted("attack_left"), 2);
  // Off during the cooldown: no more swings, but the cooldown still runs down.
  world.Send(*Robot(1).FindChild("LeftArm"), msg::ArmOff, {}, engine::Required::Yes);
  Seconds(1.5);
  EXPECT_EQ(Swings().timesStarted("attack_left"), 2);
  // The cooldown ends although the arm is off, so the next ArmOn can swing at once instead of
  // waiting.
  EXPECT_TRUE(Plank().isReady);
  world.Send(*Robot(1).FindChild("LeftArm"), msg::ArmOn, {}, engine::Required::Yes);
  Frames(2);
  EXPECT_EQ(Swings().timesStarted("attack_left"), 3);
  EXPECT_EQ(Swings().timesStarted("attack_right"), 0);
}

TEST_F(Weapon_PlankTest, WhileFiringItSwingsEveryAttackRateInWholeSteps) {
  struct Case {
    float attackRate;
    long long steps;
  };
  // A step lasts 0.02 s, as 1.0 s makes 50. A rate between steps rounds up: 0.33 / 0.02 = 16.5
  // gives 17. As floats, 0.1 and 0.3 lie a hair above 5 and 15 steps, so a plain round-up would
  // give 6 and 16; these cases catch that.
  for (const Case c : {Case{1.0f, 50}, Case{0.1f, 5}, Case{0.3f, 15}, Case{0.33f, 17}}) {
    Plank().attackRate = c.attackRate;  // read at each swing
    world.Send(*Robot(1).FindChild("LeftArm"), msg::ArmOn, {}, engine::Required::Yes);
    std::vector<long long> swingFrames;
    int seen = Swings().timesStarted("attack_left");
    // Five intervals and a few spare frames leave room for the four swings required below, even
    // with the first swing starting a little late.
    for (int frame = 0; frame < 5 * c.steps + 3; ++frame) {
      Frames(1);
      // The counter is polled after each single frame, so the frame number stored is the one in
      // which the new swing was first seen.
      if (Swings().timesStarted("attack_left") == seen) continue;
      seen = Swings().timesStarted("attack_left");
      swingFrames.push_back(world.time().frameCount());
    }
    world.Send(*Robot(1).FindChild("LeftArm"), msg::ArmOff, {}, engine::Required::Yes);
    Seconds(1.0);  // let the cooldown run out before the next case
    ASSERT_GE(swingFrames.size(), 4u) << c.attackRate;
    for (std::size_t i = 1; i < swingFrames.size(); ++i) {
      EXPECT_EQ(swingFrames[i] - swingFrames[i - 1], c.steps) << "attackRate " << c.attackRate;
    }
  }
}

TEST_F(Weapon_PlankTest, OnAnotherMountItWritesNothingAndNeverSwingsButStillHurts) {
  auto& back = *Robot(1).FindChild("Back")->GetComponent<AttachmentPointWeapon>();
  auto* plank = back.Attach("Weapon_Plank")->GetComponentInChildren<Weapon_Plank>();
  world.Send(*Robot(1).FindChild("LeftArm"), msg::ArmOff, {}, engine::Required::Yes);
  Part(1, "LeftArm")->SetActive(false);  // only the back plank may touch
  Frames(1);
  // Mass and intro text for the back stay at their empty values, although a plank now hangs there.
  EXPECT_EQ(Core(1).massBack, 0.0f);
  EXPECT_TRUE(Core(1).backIntro.empty());
  world.Send(*Robot(1).FindChild("Back"), msg::BackOn, {}, engine::Required::Yes);
  Frames(2);
  auto* animator = ComponentOn<engine::Animator>(plank->swordAnimator);
  // Both animations are summed because a back mount is neither the left nor the right arm, and
  // neither swing may start.
  EXPECT_EQ(animator->timesStarted("attack_left") + animator->timesStarted("attack_right"), 0);
  Robot(2).SetPosition({0, 0, -8.8f});  // the back mount sits further back than the arms
  Frames(2);
  EXPECT_FLOAT_EQ(Core(2).hp, 98.5f);
}

TEST_F(Weapon_PlankTest, APlankWithoutAMountHurtsNobody) {
  // The plank appears right at Player2, so contact is not what is lacking; it has no mount and so
  // no robot it fights for.
  engine::Object* loose =
      resources.Instantiate("Weapon_Plank", Robot(2).position() + glm::vec3(0, 1, 0));
  ASSERT_NE(loose, nullptr);
  Frames(3);
  EXPECT_FLOAT_EQ(Core(2).hp, 100.0f);
}

TEST_F(Weapon_PlankTest, TheSwordPlaysOncePerOnFireAndDealsNoDamage) {
  auto& right = *Robot(1).FindChild("RightArm")->GetComponent<AttachmentPointWeapon>();
  auto* sword = right.Attach("Weapon_Sword")->GetComponentInChildren<Weapon_Sword>();
  auto* animator = ComponentOn<engine::Animator>(sword->swordAnimator);
  ASSERT_NE(animator, nullptr);
  const float massRight = Core(1).massRight;
  world.Send(*Robot(1).FindChild("RightArm"), msg::ArmOn, {}, engine::Required::Yes);
  Frames(1);
  // Sent one frame after the first, and it still counts as a second attack. A plank would be in
  // its cooldown here and would not swing.
  world.Send(*Robot(1).FindChild("RightArm"), msg::ArmOn, {}, engine::Required::Yes);
  Frames(1);
  EXPECT_EQ(animator->timesStarted("attack"), 2);
  // Set by hand so that the ArmOff below has something to clear; the check after it would prove
  // nothing if the flag were already false.
  sword->isOnFire = true;
  world.Send(*Robot(1).FindChild("RightArm"), msg::ArmOff, {}, engine::Required::Yes);
  Frames(1);
  EXPECT_FALSE(sword->isOnFire);
  EXPECT_EQ(animator->timesStarted("attack"), 2);
  EXPECT_EQ(Core(1).massRight, massRight) << "the sword writes nothing into the core";
}

}  // namespace
}  // namespace kestrom::testing
