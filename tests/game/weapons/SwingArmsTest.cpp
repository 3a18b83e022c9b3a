// The swing arms: contact hits on or off, the swing on its cooldown and its energy test, the
// bat's one hit per swing, the pan's rebound, and the axe's ground shock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/present/Animator.h"
#include "engine/present/CameraShake.h"
#include "game/common/ComponentOn.h"
#include "game/common/SideTags.h"
#include "game/projectiles/Blasts.h"
#include "game/weapons/arm/SwingArms.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

// Mounts a swing arm on robot 1 and checks its two ways of acting: hurting whatever enters its
// collider, and swinging on a cooldown for energy once switched on. Swing() reads the arm through
// the common base type, so one helper serves the different arms. Touch() and Separate() move robot
// 2, and a Step has to follow before contact begins or ends. The tests that loop over arms or
// mounts take a new one for each case, so that its state does not carry over.
class SwingArms : public ::testing::Test, public WeaponRig {
 protected:
  void Arm(const char* name, const char* mount = "LeftArm",
           CoreSystem::CoreStatus status = CoreSystem::CoreStatus::Normal) {
    MountModule(name, mount, status);
  }
  SwingArm& Swing() const { return As<SwingArm>(); }
  engine::Animator& Swings() const {
    auto* animator = ComponentOn<engine::Animator>(Swing().swingAnimator);
    EXPECT_NE(animator, nullptr);
    return *animator;
  }
  // Player2 standing in the left blade's reach, or far off.
  void Touch() { Robot(2).SetPosition({-0.6f, 0, -8.8f}); }
  void Separate() { Robot(2).SetPosition({0, 0, 5}); }
  // Frames stepped one by one; the frames (counted from 1) in which a swing was paid for.
  std::vector<int> SwingFrames(int frames) {
    std::vector<int> paid;
    for (int frame = 1; frame <= frames; ++frame) {
      Step(1);
      // Works only because the energy is put back to fixedMp before the next payment is looked
      // for; otherwise one payment would mark every later frame as well.
      if (Core(1).mp < fixedMp) paid.push_back(frame);
    }
    return paid;
  }
};

TEST_F(SwingArms, KnifeSickleAndPanHurtOncePerEntrySwitchedOff) {
  struct Case {
    const char* name;
    float damage;
  };
  for (const Case c : {Case{"ArmKnife", 7.5f}, Case{"ArmSickle", 7.5f}, Case{"ArmPan", 1.0f}}) {
    SCOPED_TRACE(c.name);
    Arm(c.name);
    // Read afresh for each arm, so the damage is measured from where Player2 stands at that
    // moment.
    const float hp = Core(2).hp;
    Touch();
    Step(3);
    EXPECT_FLOAT_EQ(Core(2).hp, hp - c.damage);
    Step(30);
    EXPECT_FLOAT_EQ(Core(2).hp, hp - c.damage) << "staying in contact hurts no more";
    Separate();
    // The parting has to be stepped through before Player2 returns, or the contact would never end
    // and the second touch would not count as an entry.
    Step(2);
    Touch();
    Step(2);
    EXPECT_FLOAT_EQ(Core(2).hp, hp - 2 * c.damage);
    EXPECT_FLOAT_EQ(Core(1).hp, Core(1).hpMax) << "never its own robot";
    EXPECT_FALSE(Spawned("ParticleEffect_PlankHit").empty());
    Separate();
    Step(2);
  }
}

TEST_F(SwingArms, TheNextSwingComesAtTheFirstFrameAtOrAfterTheCooldown) {
  Arm("ArmKnife");
  FixEnergy(100);
  SwitchOn();
  // The cooldown of 5 s is 250 steps, so swings fall on frames 1, 251 and 501, and 520 frames hold
  // exactly three.
  const std::vector<int> paid = SwingFrames(520);
  ASSERT_EQ(paid.size(), 3u);
  EXPECT_EQ(paid[0], 1) << "a new arm is ready";
  EXPECT_EQ(paid[1] - paid[0], 250);
  EXPECT_EQ(paid[2] - paid[1], 250);
  EXPECT_EQ(Swings().timesStarted("attack_left"), 3);
  EXPECT_EQ(Swings().timesStarted("attack_right"), 0);
}

TEST_F(SwingArms, ShortEnergyHintsEveryFrameForTheKnifeEvenCoolingDownAndNeverForBatAndPan) {
  struct Case {
    const char* name;
    bool hints;
  };
  for (const Case c : {Case{"ArmKnife", true}, Case{"ArmBat", false}, Case{"ArmPan", false}}) {
    SCOPED_TRACE(c.name);
    Arm(c.name);
    FixEnergy(100);
    SwitchOn();
    Step(1);
    ASSERT_FALSE(Swing().isReady) << "swung";
    // Taken away only after the first swing, so the next step meets both a running cooldown and
    // too little energy. An arm that tests the cooldown first gives no hint here.
    FixEnergy(0);
    Step(1);
    EXPECT_EQ(EnergyHintShown(), c.hints) << "while cooling down";
    Step(40);  // past the panel's half second: shown again at once
    EXPECT_EQ(EnergyHintShown(), c.hints);
    SwitchOff();
  }
}

TEST_F(SwingArms, AMissedBatSwingLeavesItsColliderOpenForTheNextContactWhichClosesIt) {
  Arm("ArmBat");
  engine::Collider* bat = As<ArmBat>().col.get();
  ASSERT_NE(bat, nullptr);
  EXPECT_FALSE(bat->enabled) << "closed as the template has it";
  Touch();
  Step(3);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax) << "a closed bat hurts nobody";
  Separate();
  FixEnergy(10);
  SwitchOn();
  Step(40);  // the swing passes with nothing in reach
  // Switched off before Player2 comes near, so the hit that follows can come only from the
  // collider the missed swing left open.
  SwitchOff();
  EXPECT_TRUE(bat->enabled);
  Touch();
  Step(3);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax - 5);
  EXPECT_LT(Core(2).hitBackFix, 0.0f) << "knocked back";
  EXPECT_FALSE(bat->enabled) << "one swing, one hit";
  Separate();
  Step(2);
  Touch();
  Step(3);
  // The separation made this a new entry, and still the total stays at 5: the first hit closed the
  // collider and no further swing opened it.
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax - 5);
}

TEST_F(SwingArms, ThePanTurnsTheOtherSidesBulletsBackOnOrOffAndLetsItsOwnPass) {
  Arm("ArmPan");
  struct Case {
    const char* tag;
    bool on;
    const char* after;
  };
  for (const Case c : {Case{kPlayer2BulletTag, false, kPlayer1BulletTag},
                       Case{kPlayer2BulletTag, true, kPlayer1BulletTag},
                       Case{kPlayer1BulletTag, false, kPlayer1BulletTag}}) {
    SCOPED_TRACE(std::string(c.tag) + (c.on ? " on" : " off"));
    if (c.on) {
      SwitchOn();
      Step(30);  // between two swings, the pan back in front
    } else {
      SwitchOff();
    }
    // Flying at the pan from in front, toward Player1.
    engine::Object* bullet = resources.Instantiate(
        "Bullet", {-0.6f, 1.0f, -6.0f}, glm::quat(glm::vec3(0, glm::radians(180.0f), 0)));
    ASSERT_NE(bullet, nullptr);
    bullet->SetTag(c.tag);
    const engine::ObjectHandle shot = bullet->handle();
    Step(30);
    ASSERT_TRUE(shot.valid());
    EXPECT_EQ(shot->tag(), c.after);
    if (std::string(c.tag) != c.after) {
      // The bullet started at -6 and flew toward lower z. Being above -6 again means that it
      // turned and passed its starting point, not just that its tag changed.
      EXPECT_GT(shot->position().z, -6.0f) << "flying back";
    }
    EXPECT_FLOAT_EQ(Core(1).hp, Core(1).hpMax);
    // A turned bullet lives on, so it is removed and a step taken before the next case fires its
    // own.
    world.Destroy(*shot.get());
    Step(1);
  }
}

TEST_F(SwingArms, TheAxeSetsAttackOnEitherMountAndItsShockHurtsItsOwnRobotAndShakes) {
  for (const char* mount : {"LeftArm", "RightArm"}) {
    SCOPED_TRACE(mount);
    Arm("ArmAxe", mount);
    FixEnergy(100);
    SwitchOn();
    Step(30);
    SwitchOff();
    // One trigger name serves both mounts, unlike the knife's, which carries the side.
    EXPECT_EQ(Swings().timesStarted("attack"), 1);
    const auto shocks = Spawned("BulletAxe");
    ASSERT_EQ(shocks.size(), 1u);
    EXPECT_FALSE(IsRobotTag(shocks[0]->tag())) << "the shock takes no side";
    EXPECT_FLOAT_EQ(shocks[0]->position().y, 0.5f);
    EXPECT_FLOAT_EQ(shocks[0]->GetComponent<BulletAxe>()->damage, 7.5f);
    // The shock carries no robot's tag, so its own robot standing in it loses the same 7.5 as the
    // shock's damage.
    EXPECT_FLOAT_EQ(Core(1).hp, Core(1).hpMax - 7.5f) << "its own robot stands in it";
    auto* shake = ComponentOn<engine::CameraShake>(As<ArmAxe>().mainCamera);
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->activeShakes(), 1u);
    StepSeconds(1.6);
    EXPECT_TRUE(Spawned("BulletAxe").empty()) << "gone within 1.5 s";
  }
}

TEST_F(SwingArms, AnAxeWithoutAMainCameraStillReleasesItsShock) {
  // Destroyed, and a frame run, before the axe is mounted, so the axe has no camera to find when
  // it starts.
  world.Destroy(*world.Find("Main Camera"));
  Frames(1);
  Arm("ArmAxe");
  FixEnergy(100);
  SwitchOn();
  Step(30);
  EXPECT_FALSE(As<ArmAxe>().mainCamera.valid());
  EXPECT_EQ(Spawned("BulletAxe").size(), 1u);
}

TEST_F(SwingArms, WithoutACoreNothingSwingsPaysOrHurts) {
  Arm("ArmKnife");
  engine::Object* part = Attach(1, "LeftArm", "ArmKnife");  // in place of the mounted one
  auto* knife = part->GetComponentInChildren<ArmKnife>();
  // Cleared before the replacement's first step, so it never runs with a core.
  knife->core = {};  // as a preview mount, which sends no "SetCore"
  FixEnergy(100);
  // Called on the knife directly. The energy of 100 is ample, so if nothing is paid the missing
  // core is the reason and not a shortage.
  knife->OnFire();
  Step(1);  // the knife it replaced goes at this flush
  Touch();
  Step(3);
  // Still ready means that no swing began, since a swing clears this flag. The touch that followed
  // did no damage either, so contact hits need the core too.
  EXPECT_TRUE(knife->isReady);
  EXPECT_FLOAT_EQ(Core(1).mp, 100);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax);
}

}  // namespace
}  // namespace kestrom::testing
