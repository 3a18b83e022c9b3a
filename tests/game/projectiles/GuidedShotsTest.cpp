/*
 * Exercises the slower and homing shots: how they steer, when their countdowns end, what they
 * leave behind, and whom they or their blasts hurt. Most tests spawn a shot from its template, set
 * its fields before the first frame, step the world and read the messages that recorder targets
 * collected. Shots tagged with a plain side, such as Player1, end in a blast object that carries
 * the damage, while those tagged as bullets hit directly and can be rebounded. Loops over several
 * cases place each one at its own x, so that shots and blasts of one case do not reach the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProjectileArena.h"
#include "engine/core/Log.h"
#include "engine/motion/Rotation.h"
#include "game/projectiles/Blasts.h"
#include "game/projectiles/Bullet.h"
#include "game/projectiles/BulletAcidGun.h"
#include "game/projectiles/BulletCannon.h"
#include "game/projectiles/BulletDelayShotGun.h"
#include "game/projectiles/BulletElectricRocket.h"
#include "game/projectiles/BulletLightning.h"
#include "game/projectiles/BulletMagic.h"
#include "game/projectiles/BulletRPG.h"
#include "game/projectiles/BulletRocket.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom::testing {
namespace {

using Lines = std::vector<std::string>;

// Both vectors must have a length above zero, since they are normalized here.
float DegreesBetween(glm::vec3 a, glm::vec3 b) {
  const float c = glm::dot(glm::normalize(a), glm::normalize(b));
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN;
  // the clamp prevents that.
  return glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
}

// An Euler angle read back in (-180, 180].
float Signed(float degrees) {
  // Works for angles from 0 up to 360: 340 becomes -20, while 19 and 180 stay as they are.
  return degrees > 180.0f ? degrees - 360.0f : degrees;
}

class GuidedShots : public ProjectileArena {
 protected:
  BulletRocket& Rocket(glm::vec3 at, engine::Object* enemy = nullptr) {
    auto& rocket = Spawn<BulletRocket>("BulletRocket", "Player1", at);
    // Without an enemy the handle is left as the template has it, for tests that need no steering.
    if (enemy) rocket.enemy = enemy->handle();
    // Blast tests recognise this value again as "TakeDamage 6".
    rocket.damage = 6.0f;
    return rocket;
  }
};

// The target is 10 m to the side, 90 degrees off the rocket's heading. After one frame a rate of
// 7.9 must have turned it only part of the way, whereas 8.0 must already point it at the target.
TEST_F(GuidedShots, ARocketTurnsPartWayBelowATurnRateOfEightAndStraightAtIt) {
  const std::pair<float, bool> cases[] = {{7.9f, false}, {8.0f, true}};
  float x = 0.0f;
  for (const auto& [rotSpeed, straight] : cases) {
    x += 40.0f;
    MessageRecorder& target = Target("Untagged", {x + 10, 0, 0});
    BulletRocket& rocket = Rocket({x, 0, 0}, &target.object());
    rocket.rotSpeed = rotSpeed;
    Frames(1);
    // Measured from where the rocket is after its step, because the frame may have moved it as
    // well as turned it.
    const glm::vec3 toTarget = target.object().position() - rocket.object().position();
    const float left = DegreesBetween(rocket.object().forward(), toTarget);
    if (straight) {
      EXPECT_NEAR(left, 0.0f, 0.5f) << rotSpeed;
    } else {
      EXPECT_GT(left, 10.0f) << rotSpeed;
      EXPECT_LT(left, 85.0f) << rotSpeed;
    }
  }
}

TEST_F(GuidedShots, ARocketThatLosesItsTargetFliesStraightOnAndBurstsAtItsCountdown) {
  MessageRecorder& target = Target("Untagged", {10, 0, 10});
  BulletRocket& rocket = Rocket({0, 0, 0}, &target.object());
  rocket.lifeTime = 1.0f;
  engine::ObjectHandle handle = rocket.object().handle();
  Frames(5);
  world.Destroy(target.object());
  // Destruction takes effect in a frame, so the heading is recorded only after the target is
  // really gone.
  Frames(1);
  const glm::vec3 heading = rocket.object().forward();
  // 6 frames and 0.8 s make 0.92 s, just short of the lifetime of 1 s; the next 0.2 s passes it.
  Seconds(0.8);
  ASSERT_TRUE(handle.valid());
  EXPECT_LT(DegreesBetween(rocket.object().forward(), heading), 0.01f);
  Seconds(0.2);
  EXPECT_FALSE(handle.valid());
  EXPECT_EQ(CountNamed("RocketExplode"), 1);
}

TEST_F(GuidedShots, CountdownsEndAtTheStepWhoseSummedTimeReachesTheLifetime) {
  const char* kinds[] = {"BulletRocket", "BulletElectricRocket", "BulletRPG", "BulletCannon",
                         "BulletLightning"};
  float x = 0.0f;
  for (const char* kind : kinds) {
    x += 40.0f;
    // At 5 m up with nothing around, the countdown is the only thing that can end the shot.
    engine::Object* shot = resources.Instantiate(kind, {x, 5, 0});
    ASSERT_NE(shot, nullptr);
    shot->SetTag("Player1");
    // The field is set by name through the component's description, so one loop can serve five
    // unrelated component types.
    const std::string error = shot->GetComponentByName(kind)
                                  ->info()
                                  .Field("lifeTime")
                                  ->read(*shot->GetComponentByName(kind), nlohmann::json(1.0f), {});
    ASSERT_EQ(error, "");
    engine::ObjectHandle handle = shot->handle();
    // 49 steps sum to 0.98 s and the 50th reaches 1.0 s. If the starting frame did not count, the
    // shot would live one frame longer.
    Frames(49);  // the frame it starts in counts: 49 steps of 0.02 s
    EXPECT_TRUE(handle.valid()) << kind;
    Frames(1);
    EXPECT_FALSE(handle.valid()) << kind;
  }
}

// The direction to the target has zero length here, and normalizing it would fill the rotation
// with NaN. The two rates lie on either side of the limit of 8, so both the partial and the direct
// turn are covered.
TEST_F(GuidedShots, ATargetAtTheShotsOwnPositionLeavesItsHeading) {
  // A heading other than straight ahead, so that a rotation reset to the default would be noticed
  // too.
  const glm::quat yaw30 = engine::motion::FromEulerDegrees({0, 30, 0});
  const float rates[] = {0.5f, 8.0f};
  float x = 0.0f;
  for (float rotSpeed : rates) {
    x += 40.0f;
    engine::Object& mark = world.CreateObject("mark");
    mark.SetPosition({x, 0, 0});
    auto& rocket = Spawn<BulletRocket>("BulletRocket", "Player1", {x, 0, 0}, yaw30);
    rocket.enemy = mark.handle();
    rocket.rotSpeed = rotSpeed;
    Frames(1);
    EXPECT_LT(DegreesBetween(rocket.object().forward(), yaw30 * glm::vec3(0, 0, 1)), 0.01f);
  }
}

// Both a wall and a hit lead to the "_Die" blast, not to the one used at the countdown. The cases
// repeat or combine the causes, and each must still give one blast.
TEST_F(GuidedShots, AWallOrBeingShotDownEndsARocketOnceInItsDieBlastThatStillHitsItsEnemy) {
  enum class End { Wall, ShotDownTwice, WallAndShotDown };
  float x = 0.0f;
  for (End end : {End::Wall, End::ShotDownTwice, End::WallAndShotDown}) {
    x += 40.0f;
    // Blasts from earlier rounds may still exist, so only the increase is compared.
    const int before = CountNamed("RocketExplode_Die");
    MessageRecorder& enemy = Target("Player2", {x + 1.2f, 0, 0});
    if (end != End::ShotDownTwice) Wall({x, 0, 0});
    BulletRocket& rocket = Rocket({x, 0, 0});
    if (end != End::Wall) {
      world.Send(rocket.object(), msg::TakeDamage, 1.0f);
      world.Send(rocket.object(), msg::TakeDamage, 1.0f);
    }
    Frames(2);
    EXPECT_EQ(CountNamed("RocketExplode_Die") - before, 1) << static_cast<int>(end);
    // Names are compared whole, so "RocketExplode_Die" does not count here.
    EXPECT_EQ(CountNamed("RocketExplode"), 0);
    // The blast is an object of its own and needs frames to find the enemy 1.2 m away; it must
    // then hurt it once, with the rocket's damage.
    Frames(2);
    EXPECT_EQ(enemy.received, Lines{"TakeDamage 6"}) << static_cast<int>(end);
  }
}

TEST_F(GuidedShots, AMagicShotFliesStraightForHalfASecondThenHomes) {
  MessageRecorder& enemy = Target("Player2", {10, 0, 10});
  auto& shot = Spawn<BulletMagic>("BulletMagic", "Player1Bullet", {0, 0, 0});
  shot.enemy = enemy.object().handle();
  shot.lifeTime = 5.0f;
  // 0.46 s is still within the straight phase; 0.56 s is past it, and by then the shot must have
  // begun to turn toward +x.
  Seconds(0.46);
  EXPECT_NEAR(shot.object().forward().z, 1.0f, 1e-6f);
  Seconds(0.1);
  EXPECT_GT(shot.object().forward().x, 0.005f);
}

// Shot kinds that keep a shooter and a target and hit as bullets do.
template <typename Shot>
Shot& Aimed(ProjectileArena& arena, Shot& shot, engine::Object& me, engine::Object& enemy) {
  (void)arena;
  // Only handles are stored, so the shot does not own the shooter or the target, and either may be
  // destroyed before it.
  shot.me = me.handle();
  shot.enemy = enemy.handle();
  shot.damage = 5.0f;
  shot.lifeTime = 3.0f;
  return shot;
}

// The shooter is 3 m behind and the enemy 10 m ahead. After the rebound the shot has to steer at
// its shooter, and its new tag has to let it hurt Player1.
TEST_F(GuidedShots, ReboundedMagicAndAcidShotsTurnOnTheirShooter) {
  struct Case {
    const char* kind;
    Lines onShooter;
  };
  const Case cases[] = {{"BulletMagic", {"TakeDamage 5"}},
                        {"BulletAcidGun", {"TakeDamage 5", "AddBuff 8"}}};
  float x = 0.0f;
  for (const Case& c : cases) {
    x += 40.0f;
    MessageRecorder& shooter = Target("Player1", {x, 0, -3});
    MessageRecorder& enemy = Target("Player2", {x, 0, 10});
    engine::Object* shotObject = resources.Instantiate(c.kind, {x, 0, 0});
    ASSERT_NE(shotObject, nullptr);
    shotObject->SetTag("Player1Bullet");
    // The lookup finds nothing on the acid shot, which then takes the other branch.
    if (auto* magic = shotObject->GetComponent<BulletMagic>()) {
      Aimed(*this, *magic, shooter.object(), enemy.object());
    } else {
      Aimed(*this, *shotObject->GetComponent<BulletAcidGun>(), shooter.object(), enemy.object());
    }
    // The shot starts in this frame, so the rebound reaches one that is already in flight.
    Frames(1);
    world.Send(*shotObject, msg::ReboundBullet);
    EXPECT_EQ(shotObject->tag(), "Player2Bullet");
    Seconds(1.0);
    EXPECT_EQ(shooter.received, c.onShooter) << c.kind;
    EXPECT_EQ(enemy.received, Lines{}) << c.kind;
  }
}

// Targets on both sides overlap the shot from the first step. The acid shot sends two messages,
// and both have to go to the same target.
TEST_F(GuidedShots, BulletTaggedShotsHitOnlyTheFirstOfTwoTargetsMetInOneStep) {
  struct Case {
    const char* kind;
    Lines hit;
  };
  const Case cases[] = {{"BulletMagic", {"TakeDamage 5"}},
                        {"BulletAcidGun", {"TakeDamage 5", "AddBuff 8"}},
                        {"BulletDelayShotGun", {"TakeDamage 5"}}};
  float x = 0.0f;
  for (const Case& c : cases) {
    x += 40.0f;
    const int effectsBefore = CountNamed("ParticleEffect_BulletHit");
    MessageRecorder& a = Target("Player2", {x, 0, 0.2f});
    MessageRecorder& b = Target("Player2", {x, 0, -0.2f});
    engine::Object* shot = resources.Instantiate(c.kind, {x, 0, 0});
    ASSERT_NE(shot, nullptr);
    shot->SetTag("Player1Bullet");
    SetDamageField(*shot, 5.0f, "test");
    Frames(2);
    // One of the two lists must be empty, so joining them gives exactly one hit's messages in
    // order, whichever target was met first.
    Lines all = a.received;
    all.insert(all.end(), b.received.begin(), b.received.end());
    EXPECT_EQ(all, c.hit) << c.kind;
    EXPECT_EQ(CountNamed("ParticleEffect_BulletHit") - effectsBefore, 1) << c.kind;
  }
}

// All four shots start 0.1 m above the floor. Shells and RPGs must burst there at once, while the
// rocket kinds must ignore the contact and fly on.
TEST_F(GuidedShots, CannonShellsAndRpgsBurstOnTheFloorAndRocketsPassOverIt) {
  struct Case {
    const char* kind;
    const char* blast;  // none: the shot flies on
  };
  const Case cases[] = {{"BulletCannon", "RocketExplode"},
                        {"BulletRPG", "ExplodeDamageAll"},
                        {"BulletRocket", nullptr},
                        {"BulletElectricRocket", nullptr}};
  Floor();
  float x = -20.0f;
  for (const Case& c : cases) {
    x += 8.0f;
    engine::Object* shot = resources.Instantiate(c.kind, {x, 0.1f, 0});
    ASSERT_NE(shot, nullptr);
    shot->SetTag("Player1");
    engine::ObjectHandle handle = shot->handle();
    Frames(2);
    EXPECT_EQ(handle.valid(), c.blast == nullptr) << c.kind;
    if (c.blast) {
      ASSERT_NE(Named(c.blast), nullptr) << c.kind;
      EXPECT_NEAR(Named(c.blast)->position().x, x, 0.01f) << c.kind;
      // Removed so that the next lookup by name cannot find this blast instead of a later one.
      world.Destroy(*Named(c.blast));
      Frames(1);
    }
  }
  // Checked after the loop, when the two rocket kinds have also run: neither may have left its own
  // blast on the floor.
  EXPECT_EQ(Named("RocketExplode"), nullptr);
  EXPECT_EQ(Named("RocketElectricExplode"), nullptr);
}

// The division is done on integers and drops the fraction: 99 gives 1 and -49 gives 0. Rounding
// down would turn -49 into -1, and dividing as floats would turn 99 into 1.98.
TEST(BulletRPGWobble, DrawsDividedByFiftyTowardZeroArePitchAndYaw) {
  struct Case {
    int a, b;
    glm::vec3 angles;
  };
  const Case cases[] = {{-100, 99, {-2, 1, 0}},
                        {-49, 0, {0, 0, 0}},
                        {-50, -51, {-1, -1, 0}},
                        {99, 50, {1, 1, 0}},
                        {49, -100, {0, -2, 0}}};
  for (const Case& c : cases) {
    EXPECT_EQ(BulletRPG::Wobble(c.a, c.b), c.angles) << c.a << " " << c.b;
  }
}

// Replays the shot's random draws from a second generator with the same seed. Any extra gameplay
// draw, or a swapped order, shifts the sequence and breaks the match.
TEST_F(GuidedShots, AnRpgWobblesEachFrameByItsGameplayDrawsAThenB) {
  engine::Random expected(7);  // the arena's seed; nothing else draws gameplay numbers here
  auto& rpg = Spawn<BulletRPG>("BulletRPG", "Player1", {0, 0, 0});
  glm::quat rotation(1, 0, 0, 0);
  for (int frame = 0; frame < 5; ++frame) {
    // Drawn in separate statements because C++ does not fix the order in which function arguments
    // are evaluated, and a has to come first.
    const int a = expected.gameplay().Range(-100, 100);
    const int b = expected.gameplay().Range(-100, 100);
    // Multiplying on the right applies each wobble in the shot's own axes, so the turns build on
    // one another from frame to frame.
    rotation = rotation * engine::motion::FromEulerDegrees(BulletRPG::Wobble(a, b));
  }
  Frames(5);
  // A quaternion and its negative describe the same rotation, so a dot product near -1 is a match
  // as well.
  EXPECT_NEAR(std::abs(glm::dot(rpg.object().rotation(), rotation)), 1.0f, 1e-5f);
}

TEST_F(GuidedShots, TheDelayedShellBurstsIntoTenPelletsAfterHalfASecondAndGoesTwoSecondsLater) {
  auto& shell = Spawn<BulletDelayShotGun>("BulletDelayShotGun", "Player1Bullet", {0, 0, 0});
  shell.damage = 4.0f;
  // The shell stays where it is, so its flight cannot bring it into contact with anything.
  shell.speed = 0.0f;
  engine::ObjectHandle handle = shell.object().handle();
  Seconds(0.48);
  EXPECT_EQ(CountNamed("Bullet_Pellet"), 0);
  // 0.48 s plus three frames is 0.54 s, just past the burst at half a second.
  Frames(3);
  std::vector<engine::Object*> pellets;
  for (engine::Object* o : world.objects()) {
    if (o->name() == "Bullet_Pellet") pellets.push_back(o);
  }
  ASSERT_EQ(pellets.size(), 10u);
  for (engine::Object* pellet : pellets) {
    // Tag and damage come from the shell, so the pellets fight for its side with its strength.
    EXPECT_EQ(pellet->tag(), "Player1Bullet");
    const Bullet* bullet = pellet->GetComponent<Bullet>();
    EXPECT_EQ(bullet->damage, 4.0f);
    EXPECT_EQ(bullet->lifeTime, 2.0f);
    EXPECT_TRUE(registry().Contains(*pellet));
    // The shell faced straight ahead, so the pellet's angles are the draws themselves.
    const glm::vec3 turn = engine::motion::ToEulerDegrees(pellet->rotation());
    // Pitch and yaw are whole degrees from -20 to 19. The read-back angle may come as 340 for -20,
    // hence Signed().
    for (float angle : {Signed(turn.x), Signed(turn.y)}) {
      EXPECT_NEAR(angle, std::round(angle), 1e-2f);
      EXPECT_GE(std::round(angle), -20.0f);
      EXPECT_LE(std::round(angle), 19.0f);
    }
    EXPECT_NEAR(Signed(turn.z), 0.0f, 1e-2f);
  }
  // This brings the time to 2.44 s, before the end due at 0.5 + 2 = 2.5 s; the next 0.2 s goes
  // past it.
  Seconds(1.9);
  EXPECT_TRUE(handle.valid());
  Seconds(0.2);
  EXPECT_FALSE(handle.valid());
}

// At 3 s a shell with pellets would be gone. With a count of zero the end two seconds after the
// burst is not set off either.
TEST_F(GuidedShots, AShellWithoutPelletsOnlySoundsAndLivesOn) {
  auto& shell = Spawn<BulletDelayShotGun>("BulletDelayShotGun", "Player1Bullet", {0, 0, 0});
  shell.bulletNumOnce = 0;
  engine::ObjectHandle handle = shell.object().handle();
  Seconds(3.0);
  EXPECT_TRUE(handle.valid());
  EXPECT_EQ(CountNamed("Bullet_Pellet"), 0);
}

// The shell ends 3 m up, but its blast is placed at a height of 0.1 and keeps the shell's x, tag
// and damage.
TEST_F(GuidedShots, TheLightningShellLeavesItsBlastOnTheFloorUnderIt) {
  auto& shell = Spawn<BulletLightning>("BulletLightning", "Player1", {2, 3, 4});
  shell.lifeTime = 0.1f;
  shell.damage = 2.0f;
  engine::ObjectHandle handle = shell.object().handle();
  Seconds(0.2);
  EXPECT_FALSE(handle.valid());
  engine::Object* blast = Named("BulletLightningExplodeDamageAll");
  ASSERT_NE(blast, nullptr);
  EXPECT_NEAR(blast->position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(blast->position().y, 0.1f, 1e-6f);
  EXPECT_EQ(blast->tag(), "Player1");
  EXPECT_EQ(blast->GetComponent<BulletLightningExplodeDamageAll>()->damage, 2.0f);
}

TEST_F(GuidedShots, TheFloorAndTheCountdownInOneFrameMakeOneLightningBlast) {
  Floor();
  auto& shell = Spawn<BulletLightning>("BulletLightning", "Player1", {0, 0.2f, 0});
  // Shorter than one step of 0.02 s, so the countdown runs out in the very first frame, when the
  // shell also reaches the floor. Whichever comes second must find the shell already spent.
  shell.lifeTime = 0.01f;
  Frames(2);
  EXPECT_EQ(CountNamed("BulletLightningExplodeDamageAll"), 1);
}

// Four shots, each lacking something different, run side by side in one world. An unset reference
// is logged as an error and an unknown template name as a warning, and in each case the rest of
// the shot's life goes on.
TEST_F(GuidedShots, AnUnsetReferenceOrMissingTemplateSkipsOnlyItsStepWithALogLine) {
  engine::LogCapture log;
  MessageRecorder& target = Target("Untagged", {10, 0, 0});
  BulletRocket& blind = Rocket({0, 0, 0}, &target.object());
  blind.radar = {};
  blind.lifeTime = 0.2f;
  BulletRocket& noBlast = Rocket({40, 0, 0});
  noBlast.explode = "NoSuchBlast";
  noBlast.lifeTime = 0.2f;
  auto& still = Spawn<BulletLightning>("BulletLightning", "Player1", {-40, 3, 0});
  still.bullet = {};
  still.lifeTime = 0.2f;
  auto& dry = Spawn<BulletDelayShotGun>("BulletDelayShotGun", "Player1Bullet", {80, 0, 0});
  dry.bullet = "NoSuchPellet";
  // Handles are taken now, since the references cannot be used once the shots have ended.
  const engine::ObjectHandle blindShot = blind.object().handle();
  const engine::ObjectHandle othersEnding[] = {noBlast.object().handle(), still.object().handle()};
  const engine::ObjectHandle shell = dry.object().handle();
  Frames(3);
  EXPECT_NEAR(blind.object().forward().z, 1.0f, 1e-6f) << "no radar, no partial turn";
  // Three frames have run but one line is expected, so the message must not be repeated every
  // frame.
  EXPECT_EQ(log.Count("radar is not set", engine::LogLevel::Error), 1);
  EXPECT_EQ(log.Count("bullet is not set", engine::LogLevel::Error), 1);
  Seconds(0.3);
  EXPECT_FALSE(blindShot.valid());
  // The other rocket names a template that does not exist, so the single blast can only come from
  // the blind one.
  EXPECT_EQ(CountNamed("RocketExplode"), 1) << "the blind rocket still bursts";
  for (const engine::ObjectHandle& shot : othersEnding) EXPECT_FALSE(shot.valid());
  EXPECT_TRUE(log.Contains("NoSuchBlast", engine::LogLevel::Warning));
  Seconds(2.5);
  // About 2.86 s have passed, beyond the usual 2.5 s. Unlike a pellet count of zero, a missing
  // pellet template does not keep the shell alive.
  EXPECT_FALSE(shell.valid());
  EXPECT_TRUE(log.Contains("NoSuchPellet", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace kestrom::testing
