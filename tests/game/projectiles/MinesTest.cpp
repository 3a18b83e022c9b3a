/*
 * Drives laid mines through arming, contact, fuse and gunfire in the headless arena, and checks
 * which ending each one takes. The fixture spawns a mine body, reaches its trigger child through
 * the body's handle and puts recorder balls in its way. The tests run frames and then count named
 * blasts and death effects in the world. Fields such as damage and lifeTime are set before the
 * first frame runs. A mine that may end is followed by handle, since the object is destroyed
 * during the frame that ends it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProjectileArena.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/projectiles/Blasts.h"
#include "game/projectiles/Mines.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom::testing {
namespace {

using Lines = std::vector<std::string>;

class Mines : public ProjectileArena {
 protected:
  // Body and name have to agree: Spawn builds the template called name and then looks for a Body
  // component on it. The electric mine therefore passes both.
  template <typename Body = MineBullet>
  Body& Lay(const std::string& side, glm::vec3 at = {0, 0, 0},
            const std::string& name = "MineBullet") {
    auto& mine = Spawn<Body>(name, side, at);
    mine.damage = 20.0f;
    return mine;
  }
  // Dereferences the body's handle, so the mine must still be alive and its mineCollider set.
  engine::Object& TriggerOf(const MineBodyBehaviour& mine) const {
    return *mine.mineCollider.get();
  }
  bool Armed(const MineBodyBehaviour& mine) const {
    return TriggerOf(mine).GetComponent<MineTriggerBehaviour>()->isActivate;
  }
  // Something that stands in the trigger: a named, tagged solid ball with a recorder.
  MessageRecorder& Stand(const std::string& name, const std::string& tag, glm::vec3 at,
                         bool trigger = false) {
    MessageRecorder& probe = Target(tag, at, 0.5f, trigger);
    probe.object().SetName(name);
    return probe;
  }
  // Counts the plain blast alone. The electric mine leaves a RocketElectricExplode, which its
  // tests look up separately.
  int Blasts() const { return CountNamed("RocketExplode"); }
  // Whether a mine has ended: its flag is set, or it is gone. An ending mine destroys itself in
  // that frame's flush, so a test reads it through its handle, never through a kept reference.
  static bool Ended(const engine::ObjectHandle& mine) {
    const engine::Object* o = mine.get();
    // A handle to a destroyed object gives null, which is why a removed mine counts as ended
    // before any component is read.
    if (!o) return true;
    const auto* body = o->GetComponent<MineBodyBehaviour>();
    return body && body->isDie;
  }
};

TEST_F(Mines, TheBodyHandsItsSideToTheTriggerAsItsBulletTagAndEnlists) {
  // The first side's mine stays in the arena while the second is laid on the same spot, so each
  // body must tag its own trigger child.
  for (const char* side : {"Player1", "Player2"}) {
    MineBullet& mine = Lay(side);
    Frames(1);
    EXPECT_EQ(TriggerOf(mine).tag(), std::string(side) + "Bullet");
    EXPECT_TRUE(registry().Contains(mine.object()));
    EXPECT_FALSE(registry().Contains(TriggerOf(mine))) << "the trigger child is not listed";
    EXPECT_TRUE(mine.mainCamera.valid());
  }
}

TEST_F(Mines, AnEnemyInsideWhileArmingIsUnhurtUntilTheNextStepAfterArming) {
  MessageRecorder& enemy = Robot("Player2", {0, 0.5f, 0});
  MineBullet& mine = Lay("Player1");
  const engine::ObjectHandle mineObject = mine.object().handle();
  Frames(1);
  // The clock has already moved by the frame just run. Taking one frame off gives the moment the
  // mine began: with 0.02 s frames, 0.02 - 0.02 = 0.
  const double started = world.time().now() - world.time().frameDelta();
  while (!Armed(mine)) {
    ASSERT_EQ(Blasts(), 0) << "unarmed at " << world.time().now() - started;
    Frames(1);
  }
  // One second of arming, give or take a single 0.02 s frame and a small rounding margin.
  EXPECT_NEAR(world.time().now() - started, 1.0, 0.021);
  EXPECT_EQ(Blasts(), 0) << "armed after this frame's steps";
  EXPECT_TRUE(enemy.received.empty());
  // The enemy has stood inside all along and sends no new entry, so contact has to be noticed on
  // this further step.
  Frames(1);
  ASSERT_EQ(Blasts(), 1);
  engine::Object* blast = Named("RocketExplode");
  EXPECT_EQ(blast->tag(), "Player1");
  EXPECT_FLOAT_EQ(blast->GetComponent<RocketExplode>()->damage, 20.0f);
  EXPECT_TRUE(Ended(mineObject));
  EXPECT_GE(cameraShake().activeShakes(), 1u) << "the mine shakes the camera";
  // Gives the blast its own steps to touch the enemy. The exact list below then shows that the
  // damage of 20 arrived once and that nothing else was sent.
  Frames(2);
  EXPECT_EQ(CountNamed("MineBullet"), 0);
  EXPECT_EQ(enemy.received, (Lines{"TakeDamage 20"}));
}

TEST_F(Mines, OnlyTheEnemyRobotsRootSetsAMineOff) {
  struct Case {
    const char* what;
    const char* name;
    const char* tag;
    bool trigger;
    bool goesOff;
  };
  // Tag and name both matter. The arm and the rocket carry the enemy's tag under another name and
  // leave the mine alone.
  const Case cases[] = {
      {"the enemy root", "Player2", "Player2", false, true},
      {"an enemy part", "LeftArm", "Player2", false, false},
      {"an enemy rocket", "BulletRocket", "Player2", true, false},
      {"an enemy bullet", "Bullet", "Player2Bullet", true, false},
      {"the own robot", "Player1", "Player1", false, false},
  };
  for (const Case& c : cases) {
    const engine::ObjectHandle mine = Lay("Player1", {0, 0, 0}).object().handle();
    Stand(c.name, c.tag, {0, 0.5f, 0}, c.trigger);
    // Half a second past the one second of arming, so a mine that stays quiet does so by choice
    // and not because it was unarmed.
    Seconds(1.5);
    EXPECT_EQ(Blasts(), c.goesOff ? 1 : 0) << c.what;
    EXPECT_EQ(Ended(mine), c.goesOff) << c.what;
    // Clear the arena for the next case.
    for (engine::Object* o : world.objects()) {
      if (o->name() != BulletManager::kObjectName && o->name() != "Main Camera") world.Destroy(*o);
    }
    Frames(1);
  }
}

TEST_F(Mines, TheFuseBlastsWhereTheMineLiesAndAShotDownMineDoesNot) {
  // The ball's near side is at x = 1.5 - 0.5 = 1.0, so damage here can come from the blast but not
  // from contact with the trigger.
  MessageRecorder& enemy = Robot("Player2", {1.5f, 0.5f, 0});  // in the blast, off the trigger
  MineBullet& fused = Lay("Player1");
  // Shorter than the one second of arming, which leaves the fuse as the sole cause of this blast.
  fused.lifeTime = 0.5f;
  Seconds(0.6);
  EXPECT_EQ(Blasts(), 1);
  EXPECT_EQ(enemy.received, (Lines{"TakeDamage 20"}));

  // The wait also outlasts the first blast object, without which the later count of 0 would not
  // hold.
  Seconds(3.0);  // the blast's shakes have died away
  MineBullet& shot = Lay("Player1", {10, 0, 0});
  Frames(1);
  world.Send(shot.object(), msg::TakeDamage, 1.0f);
  // Read before another frame runs: the message is handled inside Send, and a damage of 1 is
  // enough to end a mine.
  EXPECT_TRUE(shot.isDie);
  Frames(1);
  EXPECT_EQ(CountNamed("ParticleEffect_MineDie"), 1);
  EXPECT_EQ(Blasts(), 0) << "no blast for a mine shot down";
  EXPECT_EQ(cameraShake().activeShakes(), 0u) << "and no shake";
}

TEST_F(Mines, AMineEndsOnceWhateverComesInOneFrame) {
  // Shot down, then triggered in the same frame: the death effect alone.
  MineBullet& first = Lay("Player1");
  Frames(1);
  world.Send(first.object(), msg::TakeDamage, 1.0f);
  world.Send(first.object(), msg::TakeDamage, 1.0f);
  first.Explode();
  // Triggered, then shot: the blast alone, never a death effect after it.
  MineBullet& second = Lay("Player1", {10, 0, 0});
  Frames(1);
  second.Explode();
  world.Send(second.object(), msg::TakeDamage, 1.0f);
  second.Die();
  Frames(1);
  // Totals over both mines: one death effect from the first, one blast from the second.
  EXPECT_EQ(CountNamed("ParticleEffect_MineDie"), 1);
  EXPECT_EQ(Blasts(), 1);
  EXPECT_EQ(CountNamed("MineBullet"), 0);
}

TEST_F(Mines, TheOtherSidesBulletPassesTheTriggerAndHitsTheBody) {
  const engine::ObjectHandle mine = Lay("Player1").object().handle();
  // Lets the body hand its bullet tag to the trigger child before the bullet arrives.
  Frames(1);
  // A real bullet of the other side, flying low over the floor into the mine.
  engine::Object* bullet = resources.Instantiate("Bullet", {0, 0.15f, -3}, glm::quat(1, 0, 0, 0));
  bullet->SetTag("Player2Bullet");
  SetDamageField(*bullet, 1.0f, "test");
  // Half the arming time and no robot in the arena, so the bullet must be what ended the mine.
  Seconds(0.5);
  EXPECT_TRUE(Ended(mine));
  EXPECT_EQ(CountNamed("ParticleEffect_MineDie"), 1);
  EXPECT_EQ(Blasts(), 0);
}

TEST_F(Mines, TheElectricMineBlastsAtItsEffectPointAndLogsItsTrigger) {
  Robot("Player2", {0, 0.5f, 0});
  auto& mine = Lay<EleMineBullet>("Player1", {0, 0, 0}, "EleMineBullet");
  mine.damage = 0.8f;
  ASSERT_TRUE(mine.effectPosition.valid());
  // Copied now, because the mine and its effect point are gone when the blast is compared with it.
  const glm::vec3 point = mine.effectPosition->position();
  // If the two points were the same, the position check below could not tell which one the blast
  // used.
  ASSERT_NE(point, mine.object().position());
  engine::LogCapture log;
  Seconds(1.5);
  engine::Object* blast = Named("RocketElectricExplode");
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->position(), point);
  EXPECT_EQ(blast->tag(), "Player1");
  EXPECT_FLOAT_EQ(blast->GetComponent<RocketElectricExplode>()->damage, 0.8f);
  EXPECT_TRUE(log.Contains("explode", engine::LogLevel::Info));
}

TEST_F(Mines, MissingReferencesSkipOnlyTheirStepWithALogLine) {
  engine::LogCapture log;
  auto& ele = Lay<EleMineBullet>("Player1", {0, 0, 0}, "EleMineBullet");
  // The references are broken before the first frame, so the mines start without them. Each mine
  // has a 0.2 s fuse that must still run out.
  ele.effectPosition = {};
  ele.lifeTime = 0.2f;
  MineBullet& plain = Lay("Player2", {5, 0, 0});
  plain.mineCollider = {};
  plain.lifeTime = 0.2f;
  plain.explode = "";
  const engine::ObjectHandle eleObject = ele.object().handle();
  const engine::ObjectHandle plainObject = plain.object().handle();
  Seconds(0.5);
  EXPECT_TRUE(log.Contains("effectPosition", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("mineCollider", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("no blast template", engine::LogLevel::Error));
  EXPECT_TRUE(Ended(eleObject) && Ended(plainObject)) << "both fuses still end their mines";
  // Both counts are at least zero, so a sum of zero means neither kind of blast appeared.
  EXPECT_EQ(CountNamed("RocketElectricExplode") + Blasts(), 0);
  EXPECT_EQ(CountNamed("EleMineBullet") + CountNamed("MineBullet"), 0);
}

}  // namespace
}  // namespace kestrom::testing
