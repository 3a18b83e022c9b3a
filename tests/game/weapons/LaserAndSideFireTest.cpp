// The continuous back modules: the laser's energy threshold, its beam's length, hit effect and
// burn, and the side fire's zones, effects and lighting.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/AudioSource.h"
#include "engine/present/ParticleEffect.h"
#include "game/battle/FirePoint.h"
#include "game/common/ComponentOn.h"
#include "game/projectiles/BulletOil.h"
#include "game/weapons/back/BackLaser.h"
#include "game/weapons/back/BackSideFire.h"
#include "game/weapons/back/XLine.h"
#include "support/MessageRecorder.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

class Continuous : public ::testing::Test, public WeaponRig {
 protected:
  // Mounted on Player1's back, both robots vulnerable, the energy refill stopped at `mp`.
  void Arm(const char* name, float mp) {
    MountModule(name, "Back", CoreSystem::CoreStatus::Normal);
    BattleArena::FixEnergy(1, mp);
    Core(1).mp = mp;
  }
  BackLaser& Laser() const { return As<BackLaser>(); }
  engine::Object& Beam() const { return *Laser().laserLine.get(); }
  XLine& BeamLine() const { return *Beam().GetComponent<XLine>(); }
  BackSideFire& Flamer() const { return As<BackSideFire>(); }
  bool ZoneOn(const engine::ObjectHandle& zone) const {
    return ComponentOn<engine::BoxCollider>(zone)->enabled;
  }
  int EffectsPlaying() const {
    int playing = 0;
    for (const auto* effect : {&Flamer().FireEffect1, &Flamer().FireEffect2, &Flamer().FireEffect3,
                               &Flamer().FireEffect4}) {
      playing += ComponentOn<engine::ParticleEffect>(*effect)->isPlaying() ? 1 : 0;
    }
    return playing;
  }
  // A ball of colliders with a recorder, tagged `tag`, at `at`.
  MessageRecorder& Probe(const std::string& tag, glm::vec3 at, bool trigger = false,
                         engine::Object* parent = nullptr) {
    engine::Object& o = world.CreateObject("probe_" + tag, parent);
    o.SetTag(tag);
    o.SetPosition(at);
    auto* ball = o.AddComponent<engine::SphereCollider>();
    ball->radius = 0.3f;
    ball->isTrigger = trigger;
    return *o.AddComponent<MessageRecorder>();
  }
  static int Count(const MessageRecorder& r, const std::string& prefix) {
    return static_cast<int>(std::count_if(r.received.begin(), r.received.end(),
                                          [&](const auto& m) { return m.rfind(prefix, 0) == 0; }));
  }
};

TEST_F(Continuous, TheLaserAt50ShowsNoBeamAndAt50Point5BurnsUntil50OrLess) {
  Arm("BackLaser", 50);
  SwitchOn();
  Step(3);
  EXPECT_FALSE(Beam().activeSelf());
  EXPECT_FLOAT_EQ(Core(1).mp, 50);
  Core(1).mp = 50.5f;
  Step(1);
  EXPECT_TRUE(Beam().activeSelf());
  EXPECT_EQ(Beam().tag(), "Player1");
  EXPECT_NEAR(Core(1).mp, 50.3f, 1e-4) << "10 a second";
  EXPECT_TRUE(ComponentOn<engine::AudioSource>(Laser().loopSound)->isPlaying());
  Step(2);
  EXPECT_NEAR(Core(1).mp, 49.9f, 1e-4);
  EXPECT_TRUE(Beam().activeSelf());
  Step(1);
  EXPECT_FALSE(Beam().activeSelf()) << "at 50 or less the beam goes";
  EXPECT_NEAR(Core(1).mp, 49.9f, 1e-4);
  // The beam burned in the three steps it was shown for: 7 a second.
  EXPECT_NEAR(Core(2).hp, Core(2).hpMax - 3 * 7 * 0.02f, 1e-4);
  EXPECT_FALSE(ComponentOn<engine::AudioSource>(Laser().loopSound)->isPlaying());
}

TEST_F(Continuous, TheBeamMeetsTheFirstColliderAndMissesAtFiveHundred) {
  Arm("BackLaser", 100);
  SwitchOn();
  Step(2);
  ASSERT_TRUE(Beam().activeSelf());
  engine::Object& effect = *BeamLine().FXef.get();
  EXPECT_TRUE(effect.activeSelf()) << "the enemy is hit";
  // With the enemy gone the beam keeps its state; the gun is then turned at will.
  Laser().enemy = {};
  const glm::vec3 from = Beam().position();
  const glm::vec3 along = Beam().forward();
  struct Case {
    const char* what;
    bool trigger;
  };
  for (const Case c : {Case{"a wall", false}, Case{"a trigger", true}}) {
    SCOPED_TRACE(c.what);
    MessageRecorder& wall = Probe("Wall", from + along * 12.3f, c.trigger);
    const float hp = Core(2).hp;
    Step(2);
    EXPECT_NEAR(BeamLine().Line->localScale().y, 12.0f, 1e-3);
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_LT(glm::distance(effect.position(), from + along * 12.0f), 1e-3f);
    EXPECT_FLOAT_EQ(Core(2).hp, hp) << "the enemy behind it is unhurt";
    EXPECT_EQ(Count(wall, "TakeDamage"), 0) << "nor is the wall, of no side";
    world.Destroy(wall.object());
    Step(1);
  }
  Laser().gun->SetEulerAngles({-90, 0, 0});  // at the sky
  Step(2);
  EXPECT_FLOAT_EQ(BeamLine().Line->localScale().y, 500.0f);
  EXPECT_FALSE(effect.activeSelf());
}

// Mended: a laser template without its gun, beam, line or hit effect still pays and burns with
// what it has, and never reads what is missing.
TEST_F(Continuous, ALaserMissingItsPartsSkipsThem) {
  Arm("", 100);
  for (int spoil = 0; spoil < 3; ++spoil) {
    SCOPED_TRACE(spoil);
    engine::Object* part = Attach(1, "Back", "BackLaser");
    auto* laser = part->GetComponent<BackLaser>();
    XLine* beam = laser->laserLine.get()->GetComponent<XLine>();
    if (spoil == 0) laser->gun = {};
    if (spoil == 1) beam->Line = beam->FXef = {};
    if (spoil == 2) laser->laserLine = {};
    Step(1);
    Switch(1, "Back", true);
    Core(1).mp = 100;
    Step(3);
    EXPECT_LT(Core(1).mp, 100);
    Switch(1, "Back", false);
  }
}

TEST_F(Continuous, TheSideFireAt4IsColdAt4Point1ItBurnsUntil4OrLess) {
  Arm("BackSideFire", 4);
  EXPECT_FLOAT_EQ(ComponentOn<FirePoint>(Flamer().fireCollider1)->dps, 3) << "its dps at start";
  EXPECT_FLOAT_EQ(ComponentOn<FirePoint>(Flamer().fireCollider2)->dps, 3);
  SwitchOn();
  Step(2);
  EXPECT_FALSE(ZoneOn(Flamer().fireCollider1) || ZoneOn(Flamer().fireCollider2));
  EXPECT_EQ(EffectsPlaying(), 0);
  Core(1).mp = 4.1f;
  Step(1);
  EXPECT_TRUE(ZoneOn(Flamer().fireCollider1) && ZoneOn(Flamer().fireCollider2));
  EXPECT_EQ(EffectsPlaying(), 4);
  EXPECT_NEAR(Core(1).mp, 4.02f, 1e-4) << "4 a second";
  Step(1);
  EXPECT_NEAR(Core(1).mp, 3.94f, 1e-4);
  Step(1);
  EXPECT_FALSE(ZoneOn(Flamer().fireCollider1) || ZoneOn(Flamer().fireCollider2));
  EXPECT_EQ(EffectsPlaying(), 0);
  EXPECT_NEAR(Core(1).mp, 3.94f, 1e-4);
}

TEST_F(Continuous, AFlameZoneBurnsTheEnemyAndLightsEveryColliderInIt) {
  Arm("BackSideFire", 100);
  FixEnergy(100);
  Core(1).isLookEnemy = false;  // the zones stay where they are
  const glm::vec3 zone = Flamer().fireCollider1->position();
  Robot(2).SetPosition(zone - glm::vec3(0, 1.5f, 0));
  MessageRecorder& own = Probe("Player1", zone + glm::vec3(0, 0, 0.4f), true);
  MessageRecorder& oil = Probe("Untagged", zone + glm::vec3(0, 0, -0.4f), true);
  SwitchOn();
  Step(51);  // the zones open in the first frame's update and burn from the second's step
  EXPECT_NEAR(Core(2).hp, Core(2).hpMax - 3, 1e-3) << "3 a second, once: the module hears no zone";
  EXPECT_EQ(Count(own, "Light"), 50);
  EXPECT_EQ(Count(oil, "Light"), 50);
  EXPECT_EQ(Count(own, "TakeDamage"), 0) << "the own side is unhurt";
}

TEST_F(Continuous, AFlameZoneReachesTheFloorAndLightsAnOilPuddleThere) {
  Arm("BackSideFire", 100);
  FixEnergy(100);
  Core(1).isLookEnemy = false;  // the zones stay where they are
  const glm::vec3 zone = Flamer().fireCollider1->position();
  engine::Object* puddle = resources.Instantiate("BulletOil", {zone.x, 0, zone.z}, {1, 0, 0, 0});
  ASSERT_NE(puddle, nullptr);
  Step(60);  // the puddle grows in
  SwitchOn();
  Step(5);
  EXPECT_TRUE(puddle->GetComponent<BulletOil>()->isBurning);
}

// A zone reported to the module's own object burns and lights through the module's handler.
TEST_F(Continuous, AZoneThatReportsToTheModuleBurnsThroughItsHandler) {
  Arm("BackSideFire", 100);
  engine::Object& module = Flamer().object();
  module.AddComponent<engine::ContactBody>();
  engine::Object& zone = world.CreateObject("Zone", &module);
  zone.SetPosition(Robot(1).position() + glm::vec3(0, 1, 3));
  auto* ball = zone.AddComponent<engine::SphereCollider>();
  ball->radius = 1.0f;
  ball->isTrigger = true;
  Robot(2).SetPosition(Robot(1).position() + glm::vec3(0, 0, 3));
  MessageRecorder& own = Probe("Player1", zone.position(), true);
  Step(50);  // switched off: the handler does not ask
  EXPECT_NEAR(Core(2).hp, Core(2).hpMax - 3, 1e-3);
  EXPECT_EQ(Count(own, "Light"), 50);
  EXPECT_EQ(Count(own, "TakeDamage"), 0);
}

// Mended: a flamer missing a zone or an effect runs with the rest.
TEST_F(Continuous, ASideFireMissingAZoneOrAnEffectRunsWithTheRest) {
  Arm("", 100);
  engine::Object* part = Attach(1, "Back", "BackSideFire");
  auto* flamer = part->GetComponent<BackSideFire>();
  flamer->fireCollider1 = {};
  flamer->FireEffect1 = {};
  Step(1);
  Switch(1, "Back", true);
  Step(1);
  EXPECT_TRUE(ComponentOn<engine::BoxCollider>(flamer->fireCollider2)->enabled);
  EXPECT_TRUE(ComponentOn<engine::ParticleEffect>(flamer->FireEffect2)->isPlaying());
  EXPECT_LT(Core(1).mp, 100);
}

}  // namespace
}  // namespace kestrom::testing
