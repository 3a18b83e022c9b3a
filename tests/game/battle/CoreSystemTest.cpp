/*
 * Checks how a core derives its statistics from the parts and how those numbers then drive the
 * robot frame by frame. PrepareBattle builds and recomputes the robots, BeginBattle lets them act,
 * and Frames or Seconds advance the world; this order matters, because before BeginBattle a robot
 * neither turns to its enemy nor accepts a push. Commands come in as messages or direct calls, and
 * movement is judged by the distance between the robots or their positions. The last test follows
 * Reset, which clears the derived values at once and rebuilds them about a second later.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/battle/CoreIfGroup.h"
#include "game/common/ComponentOn.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/shell/UIRobotInfo.h"
#include "support/BattleArena.h"

namespace kestrom::testing {
namespace {

using Status = CoreSystem::CoreStatus;

class CoreSystemTest : public ArenaFixture {
 protected:
  // How well robot `side` faces its enemy: 1 when it looks straight at it.
  float Facing(int side) {
    // With sides 1 and 2, 3 - side names the other robot.
    glm::vec3 toEnemy = Robot(3 - side).position() - Robot(side).position();
    // Height is dropped so that only the heading counts; the dot product of two unit vectors is
    // then the cosine of the angle between them.
    toEnemy.y = 0.0f;
    return glm::dot(glm::normalize(toEnemy), Robot(side).forward());
  }
};

TEST_F(CoreSystemTest, RecomputationDerivesTheStatisticsThePartsWrote) {
  PrepareBattle();
  const CoreSystem& core = Core(1);
  // Body_1 (mass 2, 100 HP, regeneration 1), Leg_1 (load 8, Ek 10, cost 0.5), two planks (1 each).
  EXPECT_FLOAT_EQ(core.mass, 4.0f);
  // Speed comes from the kinetic energy: sqrt(2 x 10 / 4) = sqrt(5). The mass is 2 + 1 + 1 = 4,
  // and the energy gain below is the regeneration of 1 less the leg's cost of 0.5.
  EXPECT_FLOAT_EQ(core.speed, std::sqrt(5.0f));
  EXPECT_FLOAT_EQ(core.hpMax, 100.0f);
  EXPECT_FLOAT_EQ(core.mpAdd, 0.5f);
  EXPECT_FLOAT_EQ(core.overloadFix, 1.0f);
  EXPECT_EQ(core.coreStatus, Status::NoBattle) << "only the battle flow lets a battle begin";
  EXPECT_EQ(core.AIGroupIsOn, std::vector<bool>(8, true));
  EXPECT_FALSE(core.overloadHint->activeSelf());
  EXPECT_EQ(core.numHP->GetComponent<engine::ui::UILabel>()->text(), "100");
  EXPECT_EQ(core.Enemy(), &Robot(2));
}

// sqrt(2 x 10 / 5) is 2 and sqrt(2 x 10 / 2) is 3.162. A mass that is zero, negative or not a
// number has no usable root and must give speed 0.
TEST_F(CoreSystemTest, SpeedFollowsKineticEnergyAndMassAndNeverBreaksTheMover) {
  struct Case {
    float ek, mass, speed;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {10, 5, 2.0f}, {10, 2, 3.1622777f}, {10, 0, 0.0f}, {10, -3, 0.0f}, {10, nan, 0.0f}};
  CoreSystem& core = Core(1);
  for (const Case& c : cases) {
    core.Ek = c.ek;
    core.massBody = c.mass;
    // The other places are zeroed so that the body's mass alone makes up the sum.
    core.massLeft = core.massRight = core.massBack = 0.0f;
    core.InitParaWeapon();
    EXPECT_NEAR(core.speed, c.speed, 1e-5f) << "Ek " << c.ek << " mass " << c.mass;
  }
  // A robot with no mass stands still in battle instead of vanishing.
  BeginBattle();
  core.MoveForward();
  const glm::vec3 before = Robot(1).position();
  Frames(10);
  EXPECT_NEAR(glm::distance(before, Robot(1).position()), 0.0f, 1e-3f);
  // A speed that was infinite or not a number would spread into the position and stay there, so
  // the position itself is checked.
  EXPECT_TRUE(std::isfinite(Robot(1).position().x));
}

TEST_F(CoreSystemTest, OverloadHalvesTheSpeedOnlyAboveTheLimit) {
  struct Case {
    float overload;
    float fix;
    bool hintShown;
  };
  PrepareBattle();  // mass 4
  // With mass 4, a limit of 4 is still allowed and only 3.5 is exceeded. That case comes last on
  // purpose, because the battle below relies on the robot still being overloaded.
  for (const Case& c : {Case{8, 1.0f, false}, Case{4, 1.0f, false}, Case{3.5f, 0.5f, true}}) {
    Core(1).overload = c.overload;
    Core(1).CheckIfOverload();
    EXPECT_FLOAT_EQ(Core(1).overloadFix, c.fix) << "limit " << c.overload;
    EXPECT_EQ(Core(1).overloadHint->activeSelf(), c.hintShown) << "limit " << c.overload;
  }
  // Overloaded, the robot closes in at half its speed.
  BeginBattle();
  const float start = RobotDistance();
  Core(1).MoveForward();
  Seconds(1.0);
  // Half of sqrt(5) closes about 1.12 units in one second.
  EXPECT_NEAR(start - RobotDistance(), Core(1).speed * 0.5f, 0.05f);
}

TEST_F(CoreSystemTest, InBattleARobotFacesItsEnemyButWaitsForACommand) {
  PrepareBattle();
  Robot(1).SetEulerAngles({0, 90, 0});  // looking away
  const glm::vec3 before = Robot(1).position();
  Frames(5);
  // Facing is the cosine of the angle, so a value under 0.5 means the robot is still more than 60
  // degrees off.
  EXPECT_LT(Facing(1), 0.5f) << "no turning before the battle begins";
  BeginBattle();
  Frames(1);
  EXPECT_NEAR(Facing(1), 1.0f, 1e-4f) << "a full turn in one frame";
  Frames(20);
  // Turning to the enemy is automatic but travel is not: z must hold still although the robot
  // already faces along it.
  EXPECT_NEAR(Robot(1).position().z, before.z, 1e-3f) << "speedFix is 0 after the reset";
}

TEST_F(CoreSystemTest, MovementCommandsSteerRelativeToTheEnemy) {
  struct Case {
    const char* message;
    float heading;
    float distanceChange;  // over one second, at speed sqrt(5)
  };
  const float speed = std::sqrt(5.0f);
  const Case cases[] = {
      {msg::MoveForward, 0, -speed}, {msg::MoveBack, 0, speed}, {msg::Stop, 0, 0}};
  // A new arena per command keeps the robots' start positions equal and lets no earlier command
  // linger.
  for (const Case& c : cases) {
    BattleArena arena;
    arena.PrepareBattle();
    arena.BeginBattle();
    arena.world.Send(arena.Robot(1), c.message, {}, engine::Required::Yes);
    // One frame passes before measuring, so that the robot has turned to its enemy and taken up
    // the command.
    arena.Frames(1);
    const float start = arena.RobotDistance();
    arena.Seconds(1.0);
    EXPECT_NEAR(arena.RobotDistance() - start, c.distanceChange, 0.05f) << c.message;
  }
  // A heading of 90 degrees circles the enemy: the distance stays, the robot travels.
  PrepareBattle();
  BeginBattle();
  world.Send(Robot(1), msg::DirRotation, 90, engine::Required::Yes);  // an int, as cards hold it
  EXPECT_FLOAT_EQ(Core(1).dirRotation, 90.0f);
  world.Send(Robot(1), msg::MoveForward, {}, engine::Required::Yes);
  const float start = RobotDistance();
  const glm::vec3 before = Robot(1).position();
  Seconds(1.0);
  EXPECT_NEAR(RobotDistance(), start, 0.3f);
  // At sqrt(5) units per second the robot covers about 2.24, so more than 2 shows real travel,
  // while the nearly constant distance shows that it went round the enemy.
  EXPECT_GT(glm::distance(before, Robot(1).position()), 2.0f);
}

TEST_F(CoreSystemTest, ABuffSlowerThanTheSpeedFactorStopsTheRobotWithoutReversingIt) {
  PrepareBattle();
  BeginBattle();
  Core(1).speedBuffFix = -0.4f;
  Core(1).MoveForward();
  const float start = RobotDistance();
  Seconds(0.5);
  // The combined speed is held at 0; a negative one would move the robot away from the enemy on a
  // forward command.
  EXPECT_FLOAT_EQ(Core(1).speedTemp, 0.0f);
  EXPECT_NEAR(RobotDistance(), start, 1e-3f);
}

TEST_F(CoreSystemTest, WithoutAnEnemyOnlyEnergyAndTheTimerRun) {
  PrepareBattle();
  BeginBattle();
  CoreSystem& core = Core(1);
  core.enemy = {};
  core.MoveForward();
  core.TimerStart();
  // Health is changed without touching the label, so a label still reading 100 proves that the
  // display was not refreshed.
  core.hp = 50.0f;
  const glm::vec3 before = Robot(1).position();
  Seconds(1.0);
  EXPECT_NEAR(glm::distance(before, Robot(1).position()), 0.0f, 1e-3f);
  EXPECT_NEAR(core.mp, 0.5f, 0.02f);
  EXPECT_NEAR(core.timer, 1.0f, 0.021f);
  EXPECT_EQ(core.numHP->GetComponent<engine::ui::UILabel>()->text(), "100") << "HP display skipped";
}

TEST_F(CoreSystemTest, EnergyRegeneratesOnlyWithinItsRangeAndWithABar) {
  struct Case {
    float mp;
    bool removeBar;
    float after;  // after one second at 0.5 per second
  };
  // One 0.02 s step adds 0.5 x 0.02 = 0.01. From 100 a single step is still taken, giving 100.01,
  // and then the value is above the range and stays. 100.2 and -1 begin outside it, and the last
  // row lacks the bar.
  const Case cases[] = {{10, false, 10.5f},
                        {100, false, 100.01f},
                        {100.2f, false, 100.2f},
                        {-1, false, -1},
                        {10, true, 10}};
  for (const Case& c : cases) {
    BattleArena arena;
    arena.PrepareBattle();
    arena.BeginBattle();
    CoreSystem& core = arena.Core(1);
    if (c.removeBar) core.mpSlide = {};
    core.mp = c.mp;
    arena.Seconds(1.0);
    // Energy may overshoot the maximum by one frame's share, then pauses there.
    EXPECT_NEAR(core.mp, c.after, 0.011f) << "from " << c.mp;
  }
}

TEST_F(CoreSystemTest, DistanceReadoutsRunInEveryStatusWhenTheHeadGrantsThem) {
  PrepareBattle();
  CoreIfGroup& group = *Robot(1).GetComponent<CoreIfGroup>();
  group.checkDistance = true;
  auto* info = Core(1).RobotInfo();
  ASSERT_NE(info, nullptr);
  Robot(1).SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(ComponentOn<engine::ui::UILabel>(info->distanceWallInfo)->text(),
            "Wall distance: 30.0 m");
  EXPECT_TRUE(info->distance->activeSelf()) << "NoBattle does not stop the readouts";
  // With walls 30 units from the centre, x = 25 leaves 5 and z = -28 leaves 2; the readout gives
  // the nearer one.
  Robot(1).SetPosition({25, 0, -28});
  Frames(1);
  EXPECT_EQ(ComponentOn<engine::ui::UILabel>(info->distanceWallInfo)->text(),
            "Wall distance: 2.0 m");
  // Measured after the frame, which is valid because robots do not travel in NoBattle.
  const float between = glm::distance(Robot(1).position(), Robot(2).position());
  EXPECT_EQ(ComponentOn<engine::ui::UILabel>(info->distanceInfo)->text(),
            fmt::format("Enemy distance: {:.1f} m", between));
}

TEST_F(CoreSystemTest, KnockBackOverridesTravelAndFadesOutWithinASecond) {
  PrepareBattle();
  BeginBattle();
  CoreSystem& core = Core(1);
  core.MoveForward();
  Frames(1);
  const float start = RobotDistance();
  world.Send(Robot(1), msg::HitBack, 40.0f);  // mass 4: 10 units per second backwards
  EXPECT_FLOAT_EQ(core.hitBackFix, -10.0f);
  Seconds(0.5);
  // Halfway through the second, (1 - 0.5)^2 = 0.25 of the push is left, about -2.5. The tolerance
  // covers being a step early or late.
  EXPECT_NEAR(core.hitBackFix, -10.0f * 0.25f, 0.3f) << "start x (1 - t)^2";
  EXPECT_GT(RobotDistance(), start + 2.0f) << "pushed back despite moving forward";
  // A second push restarts the fade from its own speed.
  core.HitBack(20.0f);
  // 20 / 4 gives 5, and the result is exactly -5: the new push replaces the remaining -2.5 instead
  // of adding to it.
  EXPECT_FLOAT_EQ(core.hitBackFix, -5.0f);
  Seconds(1.02);
  EXPECT_EQ(core.hitBackFix, 0.0f);
  const float settled = RobotDistance();
  Seconds(0.5);
  // The forward command was never withdrawn, so once the push has faded the robot closes in again
  // without a new one.
  EXPECT_LT(RobotDistance(), settled - 0.5f) << "commanded travel resumes";
}

// The push is force divided by mass, 100 / 4 = 25, so a mass of 0 has to be refused before the
// division. Invincible stops damage but not the push.
TEST_F(CoreSystemTest, KnockBackIsRefusedOutOfBattleAndWithoutMass) {
  PrepareBattle();
  Core(1).HitBack(100.0f);
  EXPECT_EQ(Core(1).hitBackFix, 0.0f) << "NoBattle";
  BeginBattle(Status::Invincible);
  Core(1).mass = 0.0f;
  Core(1).HitBack(100.0f);
  EXPECT_EQ(Core(1).hitBackFix, 0.0f) << "mass 0";
  Core(1).mass = 4.0f;
  Core(1).HitBack(100.0f);
  EXPECT_FLOAT_EQ(Core(1).hitBackFix, -25.0f) << "invincible robots are pushed";
}

TEST_F(CoreSystemTest, ResetStartsASetUpAndTheRecomputationFollowsASecondLater) {
  PrepareBattle();
  BeginBattle();
  CoreSystem& core = Core(1);
  // These calls move the fields away from their reset values, so the checks below cannot pass by
  // accident.
  core.MoveForward();
  core.DirRotation(45);
  core.TimerStart();
  core.speedBuffFix = 1.5f;
  core.ifSetOff(3);
  Seconds(0.5);
  core.Reset();
  EXPECT_EQ(core.coreStatus, Status::NoBattle);
  EXPECT_EQ(core.speedFix, 0.0f);
  EXPECT_EQ(core.dirRotation, 0.0f);
  EXPECT_EQ(core.speed, 0.0f);
  EXPECT_EQ(core.mass, 0.0f);
  // The buff factor returns to 1, not 0, because it multiplies and 1 is its neutral value.
  EXPECT_EQ(core.speedBuffFix, 1.0f);
  EXPECT_EQ(core.timer, 0.0f);
  EXPECT_FALSE(core.isTiming);
  EXPECT_FALSE(Robot(1).GetComponent<CoreIfGroup>()->checkDistance);
  EXPECT_TRUE(core.IsCallPending(delayed::InitPara));
  // Index 2 is rule 3, closed above. It stays closed through the pending second, so nothing should
  // expect open rules right after Reset.
  EXPECT_FALSE(core.AIGroupIsOn[2]) << "rules reopen only at the recomputation";
  Seconds(1.02);
  EXPECT_TRUE(core.AIGroupIsOn[2]);
  EXPECT_FLOAT_EQ(core.mass, 4.0f) << "the parts' masses are kept, mass is summed again";
}

}  // namespace
}  // namespace kestrom::testing
