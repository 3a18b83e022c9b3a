/*
 * Runs deployed turrets and their bullets through simulated frames and checks firing rhythm,
 * aiming, damage, rebounds, clearing and reloading. A test usually deploys a turret, adjusts its
 * public fields before the first frame, advances the world, then inspects the rounds left, the
 * objects found by name or the messages recorded by targets. Side tags such as "Player1" and
 * "Player1Bullet" decide who counts as an enemy. Tests that need a quick shot preset the turret's
 * timer rather than play through the opening wait.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "ProjectileArena.h"
#include "engine/core/Log.h"
#include "game/projectiles/BulletTurret.h"
#include "game/projectiles/BulletTurretBullet.h"
#include "game/projectiles/BulletTurretGun.h"

namespace kestrom::testing {
namespace {

using Lines = std::vector<std::string>;

class Turret : public ProjectileArena {
 protected:
  // The damage of 3 is set here so that a test can follow the number from the turret into its
  // shot.
  BulletTurret& Deploy(const std::string& side, glm::vec3 at = {0, 0, 0}) {
    auto& turret = Spawn<BulletTurret>("BulletTurret", side, at);
    turret.damage = 3.0f;
    return turret;
  }
  // Game seconds since the first frame at which each round left, over `seconds` of play.
  std::vector<double> ShotTimes(BulletTurret& turret, double seconds) {
    std::vector<double> times;
    Frames(1);
    // The turret counts the frame it started in, so its clock began a frame earlier.
    const double started = world.time().now() - world.time().frameDelta();
    int rounds = turret.bulletNum;
    while (world.time().now() < started + seconds) {
      Frames(1);
      // A shot is detected as a drop in the round count, so at most one time is recorded per
      // frame. A rise in the count records nothing, because the previous value is refreshed after
      // the comparison.
      if (turret.bulletNum < rounds) times.push_back(world.time().now() - started);
      rounds = turret.bulletNum;
    }
    return times;
  }
  int Shots() const { return CountNamed("BulletTurretBullet"); }
};

TEST_F(Turret, FiresItsTenRoundsAboutASecondApartFromElevenSecondsOn) {
  Robot("Player2", {0, 0, 200});
  BulletTurret& turret = Deploy("Player1");
  // Ten shots from 11 s on end at 20 s, so the 30 s window also shows that no eleventh round
  // follows.
  const std::vector<double> times = ShotTimes(turret, 30.0);
  ASSERT_EQ(times.size(), 10u);
  // The engine's interval clock: exactly at the step whose summed time reaches the interval.
  EXPECT_NEAR(times[0], 11.0, 1e-6);
  for (std::size_t i = 1; i < times.size(); ++i) {
    EXPECT_NEAR(times[i] - times[i - 1], 1.0, 1e-6) << i;
  }
}

TEST_F(Turret, ATimerStartingAtZeroFiresAfterOneSecond) {
  BulletTurret& turret = Deploy("Player1");
  turret.timer = 0.0f;
  // A second shot would come at 2.0 s, outside the 1.5 s window, so exactly one time is expected.
  const std::vector<double> times = ShotTimes(turret, 1.5);
  ASSERT_EQ(times.size(), 1u);
  EXPECT_NEAR(times[0], 1.0, 1e-6);
}

TEST_F(Turret, TheGunHeadAimsFromAFifthOfASecondAndTheShotsFollowIt) {
  // The enemy stands diagonally off the z axis, so a head still facing along z cannot pass the
  // later aim check.
  MessageRecorder& enemy = Robot("Player2", {10, 0, 10});
  BulletTurret& turret = Deploy("Player1");
  engine::Object& gun = turret.gun->object();
  Seconds(0.1);
  EXPECT_NEAR(gun.forward().z, 1.0f, 1e-6f) << "the template's orientation until SetEnemy";
  Seconds(0.2);
  const glm::vec3 toEnemy = glm::normalize(enemy.object().position() - gun.position());
  EXPECT_NEAR(glm::dot(gun.forward(), toEnemy), 1.0f, 1e-4f);
  // This leaves a hundredth of a second of the one-second interval, so the next two frames bring a
  // shot.
  turret.timer = 0.99f;
  Frames(2);
  engine::Object* shot = Named("BulletTurretBullet");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->tag(), "Player1Bullet");
  EXPECT_EQ(shot->GetComponent<BulletTurretBullet>()->damage, 3.0f);
  EXPECT_GT(glm::dot(shot->forward(), toEnemy), 0.999f);
}

TEST_F(Turret, ItsBulletsBlastOnlyTheOtherSideAndIgnoreTheFloor) {
  Floor();
  // The friendly target stands nearer, at z = 3, so the bullet must pass it unharmed before
  // reaching the enemy at z = 8. Starting at a height of 0.1 keeps it close to the floor on the
  // way.
  MessageRecorder& own = Target("Player1", {0, 0.5f, 3});
  MessageRecorder& other = Target("Player2", {0, 0.5f, 8});
  auto& shot = Spawn<BulletTurretBullet>("BulletTurretBullet", "Player1Bullet", {0, 0.1f, 0});
  shot.damage = 3.0f;
  Seconds(1.0);
  EXPECT_EQ(own.received, Lines{});
  EXPECT_EQ(other.received, (Lines{"TakeDamage 3", "HitStop"}));
  engine::Object* blast = Named("TurretBulletExplode");
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->tag(), "Player1Bullet");
}

TEST_F(Turret, OneHitWrecksItOnceWhileItsBulletsFlyOn) {
  BulletTurret& turret = Deploy("Player1");
  turret.timer = 0.99f;
  // Handles are taken while the objects exist, because a reference could not be used to ask
  // whether its object has been destroyed.
  engine::ObjectHandle handle = turret.object().handle();
  Frames(2);
  ASSERT_EQ(Shots(), 1);
  engine::ObjectHandle bullet = Named("BulletTurretBullet")->handle();
  // Both hits arrive before the next frame, so the turret must remember that it is already wrecked
  // or two effects would appear.
  world.Send(turret.object(), msg::TakeDamage, 1.0f);
  world.Send(turret.object(), msg::TakeDamage, 1.0f);
  Frames(1);
  EXPECT_FALSE(handle.valid());
  EXPECT_TRUE(bullet.valid());
  EXPECT_EQ(CountNamed("ParticleEffect_TurretWreck"), 1);
  EXPECT_FALSE(registry().Contains(*Named("ParticleEffect_TurretWreck")));
  // The wreck effect is still there 1.4 s later and gone after a further 0.2 s, which brackets its
  // lifetime.
  Seconds(1.4);
  EXPECT_EQ(CountNamed("ParticleEffect_TurretWreck"), 1);
  Seconds(0.2);
  EXPECT_EQ(CountNamed("ParticleEffect_TurretWreck"), 0);
}

TEST_F(Turret, AReboundedBulletChangesSidesAndTurnsOnItsOwnRobot) {
  const std::pair<const char*, const char*> cases[] = {{"Player1Bullet", "Player1"},
                                                       {"Player2Bullet", "Player2"}};
  float x = 0.0f;
  for (const auto& [tag, ownRobot] : cases) {
    // Each pair gets its own lane 40 units along x, so leftovers of the first case cannot meet the
    // second.
    x += 40.0f;
    MessageRecorder& own = Target(ownRobot, {x, 0, -3});
    auto& shot = Spawn<BulletTurretBullet>("BulletTurretBullet", tag, {x, 0, 0});
    shot.damage = 2.0f;
    Frames(1);
    // The robot stands behind the bullet at z = -3, so it is hit only if the rebound both turns
    // the flight round and changes the tag to the other side.
    world.Send(shot.object(), msg::ReboundBullet);
    EXPECT_NE(shot.object().tag(), tag);
    EXPECT_NEAR(shot.object().forward().z, -1.0f, 1e-5f);
    Seconds(0.5);
    EXPECT_EQ(own.received, (Lines{"TakeDamage 2", "HitStop"})) << tag;
  }
}

TEST_F(Turret, TheClearRemovesTheTurretAndItsBullets) {
  BulletTurret& turret = Deploy("Player1");
  turret.timer = 0.99f;
  Frames(3);
  ASSERT_EQ(Shots(), 1);
  registry().ClearBulletList();
  Frames(1);
  EXPECT_EQ(CountNamed("BulletTurret"), 0);
  EXPECT_EQ(Shots(), 0);
}

TEST_F(Turret, ReloadRefillsItsRoundsAndTheSwitchesChangeNothing) {
  BulletTurret& turret = Deploy("Player1");
  // Lowering the maximum before the first frame limits the turret to three rounds, which are spent
  // well within the five seconds.
  turret.bulletNumMax = 3;
  turret.timer = 0.99f;
  Seconds(5.0);
  ASSERT_EQ(turret.bulletNum, 0);
  world.Send(turret.object(), msg::OnFire);
  world.Send(turret.object(), msg::OffFire);
  EXPECT_EQ(turret.bulletNum, 0);
  world.Send(turret.object(), msg::Reload);
  EXPECT_EQ(turret.bulletNum, 3);
}

TEST_F(Turret, WithoutAFirePositionOrGunItLogsFiresNothingAndStillBreaks) {
  engine::LogCapture log;
  Robot("Player2", {0, 0, 20});
  BulletTurret& turret = Deploy("Player1");
  turret.firePosition = {};
  turret.gun = {};
  turret.timer = 0.99f;
  engine::ObjectHandle handle = turret.object().handle();
  Seconds(3.0);
  EXPECT_EQ(Shots(), 0);
  // Several firing intervals pass in three seconds, yet each missing reference is reported once
  // and not per attempt.
  EXPECT_EQ(log.Count("firePosition is not set", engine::LogLevel::Error), 1);
  EXPECT_EQ(log.Count("gun is not set", engine::LogLevel::Error), 1);
  world.Send(turret.object(), msg::TakeDamage, 1.0f);
  Frames(1);
  EXPECT_FALSE(handle.valid());
}

TEST_F(Turret, ItsSideDecidesItsEnemyByName) {
  MessageRecorder& one = Robot("Player1", {0, 0, -10});
  MessageRecorder& two = Robot("Player2", {0, 0, 10});
  BulletTurret& forOne = Deploy("Player1", {5, 0, 0});
  BulletTurret& forTwo = Deploy("Player2", {-5, 0, 0});
  BulletTurret& untagged = Deploy("Untagged", {0, 0, 5});
  // A tag that belongs to neither side leaves a preset enemy in place, while the two sided turrets
  // look theirs up by robot name.
  untagged.enemy = one.object().handle();
  Frames(1);
  EXPECT_EQ(forOne.enemy, two.object().handle());
  EXPECT_EQ(forTwo.enemy, one.object().handle());
  EXPECT_EQ(untagged.enemy, one.object().handle());
}

}  // namespace
}  // namespace kestrom::testing
