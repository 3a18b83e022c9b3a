// The roadblock, the shield wall and the rebound field.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "ProjectileArena.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "game/common/SideTags.h"
#include "game/projectiles/Bullet.h"
#include "game/projectiles/BulletArmPanField.h"
#include "game/projectiles/BulletRoadblock.h"
#include "game/projectiles/BulletShieldField.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom::testing {
namespace {

using Lines = std::vector<std::string>;

// Places blocks and stands recorders at two spots, one inside the block's trigger and one far
// outside it. Moving a recorder between them and stepping frames makes it enter or leave.
class Roadblock : public ProjectileArena {
 protected:
  BulletRoadblock& Place(const std::string& side, glm::vec3 at = {0, 0, 0},
                         const std::string& name = "BulletRoadblock") {
    return Spawn<BulletRoadblock>(name, side, at);
  }
  // A named, tagged ball with a recorder beside the block, inside its trigger.
  MessageRecorder& Stand(const std::string& name, const std::string& tag, glm::vec3 at) {
    MessageRecorder& probe = Target(tag, at);
    // The name matters as much as the tag here, since the block tells a robot's root from its
    // parts by name.
    probe.object().SetName(name);
    return probe;
  }
  static constexpr glm::vec3 kBeside{1.2f, 1.0f, 0};
  static constexpr glm::vec3 kAway{20, 1.0f, 0};
};

TEST_F(Roadblock, GivesBuffFiveOnceToTheFirstEnemyRootAndTakesItBackWhenItLeaves) {
  BulletRoadblock& block = Place("Player1");
  // Long enough that the block cannot time out during the test, so any removal of the buff comes
  // from leaving.
  block.lifeTime = 60.0f;
  MessageRecorder& enemy = Robot("Player2", kBeside);
  Seconds(0.5);
  EXPECT_EQ(enemy.received, (Lines{"AddBuff 5"})) << "once, however long it stays";
  EXPECT_EQ(block.enemy.get(), &enemy.object());
  enemy.object().SetPosition(kAway);
  Frames(2);
  EXPECT_EQ(enemy.received, (Lines{"AddBuff 5", "RemoveBuffByID 5"}));
  EXPECT_FALSE(block.enemy.valid());
  enemy.object().SetPosition(kBeside);
  Seconds(0.5);
  // Leaving clears the held enemy but not the fact that the buff was given, so coming back adds
  // neither a second AddBuff nor a second removal.
  EXPECT_EQ(enemy.received.size(), 2u) << "a roadblock gives its buff once in its life";
}

TEST_F(Roadblock, NoOneElseGetsTheBuff) {
  struct Case {
    const char* what;
    const char* blockTag;
    const char* name;
    const char* tag;
  };
  // The LeftArm case carries the enemy's tag and fails only on its name: the tag alone does not
  // earn the buff.
  const Case cases[] = {
      {"the own robot", "Player1", "Player1", "Player1"},
      {"an enemy part", "Player1", "LeftArm", "Player2"},
      {"an untagged block", "", "Player2", "Player2"},
  };
  for (const Case& c : cases) {
    BulletRoadblock& block = Place(c.blockTag);
    MessageRecorder& other = Stand(c.name, c.tag, kBeside);
    Seconds(0.3);
    EXPECT_TRUE(other.received.empty()) << c.what;
    EXPECT_FALSE(block.isAddBuff) << c.what;
    // Both objects go, and one frame flushes them, so the next case does not begin with a leftover
    // in the trigger.
    world.Destroy(block.object());
    world.Destroy(other.object());
    Frames(1);
  }
}

// Covers both ways a block ends while it still holds an enemy. The robot never leaves the trigger,
// so the block itself has to send the removal as it breaks.
TEST_F(Roadblock, BreakingOrTimingOutWhileHoldingTakesTheBuffBackOnce) {
  for (bool byHit : {true, false}) {
    BulletRoadblock& block = Place("Player2");
    block.lifeTime = 1.0f;
    MessageRecorder& enemy = Robot("Player1", kBeside);
    Seconds(0.3);
    ASSERT_EQ(enemy.received, (Lines{"AddBuff 5"}));
    if (byHit) {
      // A hit and the timer in one frame break it once.
      world.Send(block.object(), msg::TakeDamage, 1.0f);
      // Called straight after the hit, before the block is destroyed, so the break code runs into
      // an already broken block. A second pass would show as a second removal or a second effect.
      block.Explode();
      EXPECT_FALSE(block.col->enabled) << "the solid block is off at once";
      Frames(1);
    } else {
      // With the 0.3 s above this makes 1.3 s, past the lifetime of 1 s.
      Seconds(1.0);
    }
    EXPECT_EQ(enemy.received, (Lines{"AddBuff 5", "RemoveBuffByID 5"})) << byHit;
    EXPECT_EQ(CountNamed("BulletRoadblock"), 0);
    EXPECT_EQ(CountNamed("ParticleEffect_RoadblockBreak"), 1) << byHit;
    world.Destroy(enemy.object());
    // Without this wait the first round's effect could still be counted in the second round, which
    // expects exactly one.
    Seconds(2.0);  // the break effect goes
  }
}

// Entry and exit follow different rules: only the root is given the buff, but any enemy-tagged
// part that leaves, here the arm, makes the block release the robot. The removal goes to both the
// part and the held robot.
TEST_F(Roadblock, APartLeavingLetsTheRobotGoAndTakesItsBuffToo) {
  BulletRoadblock& block = Place("Player1");
  MessageRecorder& robot = Robot("Player2", kBeside);
  MessageRecorder& part = Stand("LeftArm", "Player2", {-1.2f, 1.0f, 0});
  Seconds(0.3);
  ASSERT_EQ(robot.received, (Lines{"AddBuff 5"}));
  part.object().SetPosition(kAway);
  Frames(2);
  EXPECT_EQ(part.received, (Lines{"RemoveBuffByID 5"}));
  EXPECT_EQ(robot.received, (Lines{"AddBuff 5", "RemoveBuffByID 5"}))
      << "once let go, nothing else would take it back";
  EXPECT_FALSE(block.enemy.valid());
  world.Send(block.object(), msg::TakeDamage, 5.0f);
  Frames(1);
  // The robot still stands in the trigger when the block breaks, but it is no longer held, so the
  // break must not send it a second removal.
  EXPECT_EQ(robot.received.size(), 2u) << "a block that holds no one removes nothing";
}

TEST_F(Roadblock, TheSolidBlockStopsARobotThatRunsIntoIt) {
  Floor();
  Place("Player1");
  engine::Object& robot = world.CreateObject("Player2");
  robot.SetTag("Player2");
  robot.SetPosition({0, 0, -5});
  auto* mover = robot.AddComponent<engine::CharacterMover>();
  // Centre 1 with height 2 puts the capsule between y 0 and y 2, so the object's position is at
  // its feet.
  mover->center = {0, 1, 0};
  mover->radius = 0.5f;
  mover->height = 2.0f;
  Frames(1);
  // 200 moves of 0.05 m are 10 m, which would carry the robot from z -5 to z 5 if nothing stopped
  // it.
  for (int i = 0; i < 200; ++i) {
    mover->Move({0, 0, 0.05f});
    Frames(1);
  }
  // The block's face is at z -0.8 and the capsule's radius is 0.5, so its centre should stop near
  // -1.3; 0.01 is tolerance.
  EXPECT_LT(robot.position().z, -0.8f - 0.5f + 0.01f) << "held at the block's face";
}

TEST_F(Roadblock, TheStageRoadblockIsUntaggedAndLastsSeventySeconds) {
  // Instantiated directly rather than through Place(), which would set a tag, so the values read
  // below are the template's own.
  engine::Object* block = resources.Instantiate("BulletRoadblock_Stage");
  ASSERT_NE(block, nullptr);
  EXPECT_FALSE(IsRobotTag(block->tag())) << block->tag();
  EXPECT_FLOAT_EQ(block->GetComponent<BulletRoadblock>()->lifeTime, 70.0f);
}

class ShieldWall : public ProjectileArena {};

// Four bullets of 12 take 48 of the wall's 50 points. The last message takes exactly the 2 that
// remain, so reaching zero is enough to end the wall.
TEST_F(ShieldWall, SoaksUpFiftyDamageThenGoesWithoutAnEffect) {
  auto& wall = Spawn<BulletShieldField>("BulletShieldField", "Player1", {0, 0, 0});
  Frames(1);
  EXPECT_TRUE(registry().Contains(wall.object()));
  for (int i = 0; i < 4; ++i) {
    // The other side's real bullets stop on it.
    engine::Object* bullet = resources.Instantiate("Bullet", {0, 1.0f, -2}, glm::quat(1, 0, 0, 0));
    bullet->SetTag("Player2Bullet");
    SetDamageField(*bullet, 12.0f, "test");
    // Gives each bullet time to reach the wall before the next is launched from the same place.
    Seconds(0.4);
  }
  EXPECT_FLOAT_EQ(wall.hp, 2.0f);
  EXPECT_EQ(CountNamed("BulletShieldField"), 1);
  const std::size_t before = world.objectCount();
  // The object count alone could hide a new effect behind the objects that went away. An unchanged
  // newest creation id shows that nothing was created as the wall ended.
  const std::uint64_t lastBefore = world.objects().back()->creationId();
  world.Send(wall.object(), msg::TakeDamage, 2.0f);
  Frames(1);
  EXPECT_EQ(CountNamed("BulletShieldField"), 0);
  EXPECT_LT(world.objectCount(), before);
  EXPECT_EQ(world.objects().back()->creationId(), lastBefore) << "no effect left behind";
}

TEST_F(ShieldWall, GoesAfterTenSeconds) {
  Spawn<BulletShieldField>("BulletShieldField", "Player1", {0, 0, 0});
  // Checked at 9.9 s and again at 10.1 s, which brackets the lifetime of ten seconds.
  Seconds(9.9);
  EXPECT_EQ(CountNamed("BulletShieldField"), 1);
  Seconds(0.2);
  EXPECT_EQ(CountNamed("BulletShieldField"), 0);
}

class ReboundField : public ProjectileArena {
 protected:
  // The side tag goes on the root while the component sits on a child, so callers that need the
  // side must look at the parent.
  BulletArmPanField& Open(const std::string& side) {
    engine::Object* root = resources.Instantiate("BulletArmPanField");
    EXPECT_NE(root, nullptr);
    root->SetTag(side);
    return *root->GetComponentInChildren<BulletArmPanField>();
  }
  // A bullet 3 m before the field, flying into it.
  engine::Object& Shoot(const std::string& tag) {
    engine::Object* bullet = resources.Instantiate("Bullet", {0, 1.0f, -3}, glm::quat(1, 0, 0, 0));
    bullet->SetTag(tag);
    // Outlasts each test, so a bullet never vanishes by countdown while its position or tag is
    // still to be read.
    bullet->GetComponent<Bullet>()->lifeTime = 10.0f;
    return *bullet;
  }
};

TEST_F(ReboundField, TurnsEachEnemyBulletBackOnceAndLetsTheRestPass) {
  BulletArmPanField& field = Open("Player1");
  engine::Object& enemyShot = Shoot("Player2Bullet");
  // Both shots start at the same point. They can share the path because bullets of opposite sides
  // pass through each other.
  engine::Object& ownShot = Shoot("Player1Bullet");
  MessageRecorder& rocket = Target("Player2", {1.0f, 1.0f, 0}, 0.3f, true);  // off the line
  // The effect is counted early, while it is still there; positions are read later, when both
  // shots have travelled far enough to tell their directions apart.
  Seconds(0.3);
  EXPECT_EQ(CountNamed("ParticleEffect_Rebound"), 1) << "one rebound";
  Seconds(0.7);
  // The new tag is also what keeps the field from turning the shot again: to a Player1 field it
  // now counts as an own bullet.
  EXPECT_EQ(enemyShot.tag(), "Player1Bullet");
  EXPECT_LT(enemyShot.position().z, -3.0f) << "it flies back";
  EXPECT_EQ(ownShot.tag(), "Player1Bullet");
  EXPECT_GT(ownShot.position().z, 3.0f) << "own bullets pass";
  EXPECT_TRUE(rocket.received.empty()) << "plain side tags are not bullets";
  EXPECT_TRUE(registry().Contains(field.object()));
  EXPECT_EQ(field.object().parent()->tag(), "Player1");
}

// The lifetime belongs to the component on the child, yet its end must take the root along, or an
// empty tagged object would stay behind.
TEST_F(ReboundField, TheWholeFieldGoesAfterFourSeconds) {
  BulletArmPanField& field = Open("Player2");
  field.lifeTime = 4.0f;
  Seconds(3.9);
  EXPECT_EQ(CountNamed("BulletArmPanField"), 1);
  Seconds(0.2);
  EXPECT_EQ(CountNamed("BulletArmPanField"), 0);
  EXPECT_EQ(CountNamed("PanField"), 0);
}

TEST_F(ReboundField, ClosingSwitchesItsVolumeAndLookOff) {
  BulletArmPanField& field = Open("Player1");
  // Lets the field start first, so that its own start cannot undo the closing.
  Frames(1);
  field.ClosePanField();
  EXPECT_FALSE(field.col->enabled);
  EXPECT_FALSE(field.fx_PanField->activeSelf());
  engine::Object& enemyShot = Shoot("Player2Bullet");
  Seconds(1.0);
  // The volume stays off for a full second of frames; only OpenPanField() turns it and the effect
  // on again.
  EXPECT_EQ(enemyShot.tag(), "Player2Bullet") << "a closed field turns nothing";
  field.OpenPanField();
  EXPECT_TRUE(field.col->enabled);
  EXPECT_TRUE(field.fx_PanField->activeSelf());
}

}  // namespace
}  // namespace kestrom::testing
