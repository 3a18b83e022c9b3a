/*
 * Checks the explosion volumes that projectiles leave behind: whom each kind hits and with which
 * messages, how long its volume stays open, when its object goes, and the bolt and camera shake
 * some kinds add. Recorders stand in for robots, bullets and untagged colliders, and note the
 * messages they receive. Tests set the damage right after spawning, before the first frame runs,
 * and move or place a recorder to decide when it meets the volume.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProjectileArena.h"
#include "engine/present/BoltEffect.h"
#include "game/projectiles/Blasts.h"

namespace kestrom::testing {
namespace {

using Lines = std::vector<std::string>;

// The four colliders a blast may meet: each robot, a bullet and an untagged one.
enum class Entering { Robot1, Robot2, Bullet, Untagged };

struct BlastCase {
  const char* blast;  // template, named after its kind
  const char* ownTag;
  Entering entering;
  Lines expected;  // messages the entering collider receives, in order
};

class BlastHitTest : public ProjectileArena, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(BlastHitTest, EachKindHitsWhomItsRuleNamesWithItsMessagesInOrder) {
  const BlastCase& c = GetParam();
  // Indexed by the value of Entering, so both lists must keep the same order.
  const char* tags[] = {"Player1", "Player2", "Player2Bullet", "Untagged"};
  const bool isBullet = c.entering == Entering::Bullet;
  // Outside the volume at first, so it enters while the window is open.
  MessageRecorder& target = Target(tags[static_cast<int>(c.entering)], {0, 0, 20}, 0.5f, isBullet);
  auto& blast = Spawn<BlastBehaviour>(c.blast, c.ownTag, {0, 0, 0});
  blast.damage = 3.0f;
  Frames(3);
  target.object().SetPosition({0, 0, 0.5f});
  Frames(3);
  // The whole list is compared, so a message too many or in the wrong order fails as well as a
  // missing one.
  EXPECT_EQ(target.received, c.expected);
}

const Lines kDamage = {"TakeDamage 3"};
const Lines kNothing = {};
const Lines kWater = {"WaterElectric"};
const Lines kDamageAndWater = {"TakeDamage 3", "WaterElectric"};

// The rocket kinds spare the robot whose tag they carry and ignore bullets and untagged colliders.
// TurretBulletExplode takes its side from a bullet tag: with "Player1Bullet" it hits robot 2, with
// plain "Player1" nobody. ExplodeDamageAll hits both robots, its owner included. The lightning
// kind damages only robots but sends WaterElectric to whatever enters. BulletEMP and BulletAxe
// damage bullets and untagged colliders too.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BlastHitTest,
    ::testing::Values(
        BlastCase{"RocketExplode", "Player1", Entering::Robot1, kNothing},
        BlastCase{"RocketExplode", "Player1", Entering::Robot2, kDamage},
        BlastCase{"RocketExplode", "Player2", Entering::Robot1, kDamage},
        BlastCase{"RocketExplode", "Player1", Entering::Bullet, kNothing},
        BlastCase{"RocketExplode", "Player1", Entering::Untagged, kNothing},
        BlastCase{"RocketExplode_Die", "Player1", Entering::Robot2, kDamage},
        BlastCase{"RocketElectricExplode", "Player1", Entering::Robot2, {"HitElectric 3"}},
        BlastCase{"RocketElectricExplode", "Player1", Entering::Robot1, kNothing},
        BlastCase{
            "TurretBulletExplode", "Player1Bullet", Entering::Robot2, {"TakeDamage 3", "HitStop"}},
        BlastCase{"TurretBulletExplode", "Player1Bullet", Entering::Robot1, kNothing},
        BlastCase{"TurretBulletExplode", "Player1", Entering::Robot2, kNothing},
        BlastCase{"ExplodeDamageAll", "Player1", Entering::Robot1, kDamage},
        BlastCase{"ExplodeDamageAll", "Player1", Entering::Robot2, kDamage},
        BlastCase{"ExplodeDamageAll", "Player1", Entering::Bullet, kNothing},
        BlastCase{"ExplodeDamageAll", "Player1", Entering::Untagged, kNothing},
        BlastCase{"BulletLightningExplodeDamageAll", "Player1", Entering::Robot1, kDamageAndWater},
        BlastCase{"BulletLightningExplodeDamageAll", "Player1", Entering::Robot2, kDamageAndWater},
        BlastCase{"BulletLightningExplodeDamageAll", "Player1", Entering::Bullet, kWater},
        BlastCase{"BulletLightningExplodeDamageAll", "Player1", Entering::Untagged, kWater},
        BlastCase{"BulletEMP", "Player1", Entering::Robot1, kDamage},
        BlastCase{"BulletEMP", "Player1", Entering::Robot2, kDamage},
        BlastCase{"BulletEMP", "Player1", Entering::Bullet, kDamage},
        BlastCase{"BulletEMP", "Player1", Entering::Untagged, kDamage},
        BlastCase{"BulletAxe", "Untagged", Entering::Robot1, kDamage},
        BlastCase{"BulletAxe", "Untagged", Entering::Bullet, kDamage},
        BlastCase{"BulletAxe", "Untagged", Entering::Untagged, kDamage}));

struct WindowCase {
  const char* blast;
  const char* ownTag;
  double window;    // seconds the volume stays open
  double lastsFor;  // seconds from start until it is gone
};

class BlastWindowTest : public ProjectileArena, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(BlastWindowTest, NothingIsHitAfterTheWindowAndTheBlastGoesOnTime) {
  const WindowCase& c = GetParam();
  // Starts 20 units away, so the volume cannot reach it before the window has closed.
  MessageRecorder& late = Target("Player2", {0, 0, 20});
  auto& blast = Spawn<BlastBehaviour>(c.blast, c.ownTag, {0, 0, 0});
  blast.damage = 3.0f;
  // The blast destroys itself during the test, so its end is watched through a handle, which can
  // still be asked once the object is gone.
  engine::ObjectHandle handle = blast.object().handle();
  Frames(1);  // started
  ASSERT_TRUE(registry().Contains(blast.object()));
  // The extra 0.04 seconds carry the clock just past the closing time, so the check does not fall
  // on the boundary.
  Seconds(c.window + 0.04);
  EXPECT_FALSE(blast.windowOpen());
  late.object().SetPosition({0, 0, 0});
  Frames(3);
  EXPECT_EQ(late.received, Lines{});
  // The two waits add up to lastsFor - 0.16, with a few single frames on top, so the blast must
  // still exist; 0.3 more brings the sum to lastsFor + 0.14, when it must be gone. For
  // RocketExplode that is about 1.04 and 1.34 seconds around 1.2.
  Seconds(c.lastsFor - c.window - 0.2);
  EXPECT_TRUE(handle.valid());
  Seconds(0.3);
  EXPECT_FALSE(handle.valid());
}

// Both times count from the start: the lightning blast stops hitting after 1.0 second and its
// object stays for another second.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BlastWindowTest,
    ::testing::Values(WindowCase{"RocketExplode", "Player1", 0.2, 1.2},
                      WindowCase{"TurretBulletExplode", "Player1Bullet", 0.2, 1.2},
                      WindowCase{"ExplodeDamageAll", "Player1", 0.2, 1.2},
                      WindowCase{"BulletLightningExplodeDamageAll", "Player1", 1.0, 2.0},
                      WindowCase{"BulletEMP", "Player1", 0.1, 1.5},
                      WindowCase{"BulletAxe", "Untagged", 0.1, 1.0}));

TEST_F(ProjectileArena, ABlastHitsAColliderAlreadyInsideItOnce) {
  MessageRecorder& inside = Target("Player2", {0, 0, 0.5f});
  // The target is in place before the blast spawns, so the hit has to come from an overlap at the
  // start and not from a movement into the volume.
  Spawn<RocketExplode>("RocketExplode", "Player1", {0, 0, 0}).damage = 4.0f;
  // The target stays inside for all these frames and must still be hit only once.
  Frames(20);
  EXPECT_EQ(inside.received, Lines{"TakeDamage 4"});
}

TEST_F(ProjectileArena, TheLightningBlastBoltsARobotForHalfASecond) {
  MessageRecorder& robot = Target("Player2", {0, 0, 0.5f});
  Spawn<BulletLightningExplodeDamageAll>("BulletLightningExplodeDamageAll", "Player1", {0, 0, 0});
  Frames(2);
  engine::Object* bolt = Named("BoltEffect_Lightning");
  ASSERT_NE(bolt, nullptr);
  // The bolt ends on the robot through a handle, so it points at the object itself and not at a
  // fixed position.
  EXPECT_EQ(bolt->GetComponent<engine::BoltEffect>()->endObject, robot.object().handle());
  EXPECT_FALSE(registry().Contains(*bolt));
  Seconds(0.4);
  EXPECT_NE(Named("BoltEffect_Lightning"), nullptr);
  // 0.4 seconds is short of the half second and 0.4 + 0.15 = 0.55 is past it, so the bolt must
  // vanish between the two checks.
  Seconds(0.15);
  EXPECT_EQ(Named("BoltEffect_Lightning"), nullptr);
}

TEST_F(ProjectileArena, RocketBlastsShakeTheCameraAtStartAndTheOthersDoNot) {
  const std::pair<const char*, std::size_t> cases[] = {{"RocketExplode", 1},
                                                       {"RocketElectricExplode", 1},
                                                       {"TurretBulletExplode", 0},
                                                       {"ExplodeDamageAll", 0}};
  for (const auto& [blast, shakes] : cases) {
    engine::CameraShake& shake = cameraShake();
    Seconds(3.0);  // earlier shakes have died away
    // Counting the difference keeps a shake that is still active from being credited to this
    // blast.
    const std::size_t before = shake.activeShakes();
    Spawn<BlastBehaviour>(blast, "Player1", {50, 0, 0});
    Frames(1);
    EXPECT_EQ(shake.activeShakes() - before, shakes) << blast;
  }
}

// The world is built by hand instead of using the arena, whose camera would be found; the blast
// has to get through its first frame without one.
TEST(BlastsWithoutCamera, SkipTheShake) {
  engine::World world;
  engine::Resources& resources =
      world.AddService<engine::Resources>(world, std::string(KESTROM_DATA_DIR) + "/templates");
  world.CreateObject(BulletManager::kObjectName).AddComponent<BulletManager>();
  engine::Object* blast = resources.Instantiate("RocketExplode");
  ASSERT_NE(blast, nullptr);
  // The blast starts in this frame, so an invalid camera handle afterwards means that it looked
  // for a camera and found none, or never needed one.
  world.Frame(0.02);
  EXPECT_FALSE(blast->GetComponent<RocketExplode>()->mainCamera.valid());
}

}  // namespace
}  // namespace kestrom::testing
