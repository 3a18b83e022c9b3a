// The back rebound field: its opening and closing, what it turns back and what it lets pass,
// and its pending close dropped with the module.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/AudioSource.h"
#include "game/common/ComponentOn.h"
#include "game/weapons/back/BackPanField.h"
#include "support/MessageRecorder.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

// Mounts a rebound field on robot 1, steps the world and checks the field's collider and visual,
// the probes near it and the robot's energy. Field() asks the rig for the mounted module on each
// call, so a module has to be mounted before the helpers are used. A step stands for 0.02 s, so
// 250 steps make 5 s. The last test turns to the arm module, which leaves its fields in the world
// as objects of their own.
class ReboundField : public ::testing::Test, public WeaponRig {
 protected:
  BackPanField& Field() const { return As<BackPanField>(); }
  // Open and Closed are not opposites: when the collider and the visual disagree both return
  // false, so a half-open field fails either expectation.
  bool Open() const {
    return ComponentOn<engine::Collider>(Field().col)->enabled && Field().fx_PanField->activeSelf();
  }
  bool Closed() const {
    return !ComponentOn<engine::Collider>(Field().col)->enabled &&
           !Field().fx_PanField->activeSelf();
  }
  int SoundsPlayed() const {
    int played = 0;
    for (const auto& source : Field().sound) {
      played += ComponentOn<engine::AudioSource>(source)->playCount();
    }
    return played;
  }
  // A small trigger ball with a recorder, tagged `tag`, at `at`.
  MessageRecorder& Probe(const std::string& tag, glm::vec3 at) {
    engine::Object& o = world.CreateObject("probe_" + tag);
    o.SetTag(tag);
    o.SetPosition(at);
    auto* ball = o.AddComponent<engine::SphereCollider>();
    ball->radius = 0.1f;
    ball->isTrigger = true;
    return *o.AddComponent<MessageRecorder>();
  }
  static int Count(const MessageRecorder& r, const std::string& message) {
    return static_cast<int>(std::count(r.received.begin(), r.received.end(), message));
  }
};

TEST_F(ReboundField, TheBackFieldOpensForFiveSecondsOfTenAndStaysOpenWhenSwitchedOff) {
  MountModule("BackPanField", "Back");
  FixEnergy(100);
  EXPECT_TRUE(Closed()) << "closed from the start";
  SwitchOn();
  Step(1);
  EXPECT_TRUE(Open());
  EXPECT_FLOAT_EQ(Core(1).mp, 80);
  SwitchOff();
  // With the step before it this makes 249 steps, or 4.98 s; the three steps that follow reach
  // 5.04 s, so the close is caught between the two.
  Step(248);
  EXPECT_TRUE(Open()) << "its 5 s run on though switched off";
  Step(3);
  EXPECT_TRUE(Closed());
  StepSeconds(10);
  EXPECT_TRUE(Closed()) << "off: it does not open again";
  SwitchOn();
  Step(1);
  EXPECT_TRUE(Open()) << "its clock ran on while off";
  // The cost is 20 (100 fell to 80) and the test for it is strict: 20 is not more than 20. The
  // 10.1 s take in both the close of the running opening and the next time to open.
  FixEnergy(20);
  StepSeconds(10.1);
  EXPECT_TRUE(Closed()) << "energy equal to the cost opens nothing";
}

TEST_F(ReboundField, AnEnemyBulletIsTurnedBackOnceWithOneEffectAndOneSoundOwnBulletsPass) {
  MountModule("BackPanField", "Back");
  FixEnergy(100);
  SwitchOn();
  Step(1);
  const glm::vec3 inside = ComponentOn<engine::Collider>(Field().col)->object().position();
  MessageRecorder& enemyBullet = Probe("Player2Bullet", inside + glm::vec3(0, 0, 1));
  MessageRecorder& ownBullet = Probe("Player1Bullet", inside + glm::vec3(0, 0, -1));
  MessageRecorder& robot = Probe("Player2", inside + glm::vec3(1, 0, 0));
  // The probes stay in place for ten steps, so a field that acted on every step of contact would
  // count more than one.
  Step(10);
  EXPECT_EQ(Count(enemyBullet, "ReboundBullet"), 1);
  EXPECT_EQ(Count(ownBullet, "ReboundBullet"), 0);
  EXPECT_TRUE(robot.received.empty());
  EXPECT_EQ(Spawned(Field().fx_rebound).size(), 1u);
  EXPECT_EQ(SoundsPlayed(), 1);
  StepSeconds(0.52);
  EXPECT_TRUE(Spawned(Field().fx_rebound).empty()) << "the effect lasts 0.5 s";
}

TEST_F(ReboundField, AReplacedBackFieldsPendingCloseNeverRuns) {
  MountModule("BackPanField", "Back");
  // The field's visual is an object outside the module, so it outlives the module.
  engine::Object& look = world.CreateObject("OutsideLook");
  // Swapped in before the field opens, so that the pending close is aimed at this object and would
  // show by switching it off.
  Field().fx_PanField = look.handle();
  FixEnergy(100);
  SwitchOn();
  Step(1);
  ASSERT_TRUE(look.activeSelf());
  engine::LogCapture log;
  Attach(1, "Back", "");
  StepSeconds(6);
  EXPECT_TRUE(look.activeSelf()) << "the engine dropped the close with the module";
  EXPECT_EQ(log.Count("", engine::LogLevel::Error), 0);
}

// Mended: a back field without its collider, visual, effect point or sounds still pays and
// opens with what it has.
TEST_F(ReboundField, ABackFieldMissingItsPartsSkipsThem) {
  MountModule("", "Back");
  engine::Object* part = Attach(1, "Back", "BackPanField");
  auto* field = part->GetComponent<BackPanField>();
  // The parts are emptied before the first step, so the module's first update already meets them
  // missing.
  field->col = {};
  field->fx_PanField = {};
  field->fxPosition = {};
  field->sound.clear();
  FixEnergy(100);
  Step(1);
  Switch(1, "Back", true);
  Step(1);
  EXPECT_FLOAT_EQ(Core(1).mp, 80);
}

TEST_F(ReboundField, TheArmPlacesFiveSideTaggedFieldsOnTheFloorTenSecondsApart) {
  MountModule("ArmPanField", "LeftArm");
  FixEnergy(100);
  engine::Object& point = *Module().firePosition.get();
  // Raised by 2 so that a field on the floor can be told from one placed at the point itself.
  point.SetPosition(point.position() + glm::vec3(0, 2, 0));
  SwitchOn();
  Step(1);
  EXPECT_EQ(AmmoShown(), "4");
  const auto fields = Spawned("BulletArmPanField");
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_FLOAT_EQ(fields[0]->position().y, 0.0f) << "on the floor under the raised point";
  EXPECT_FLOAT_EQ(fields[0]->position().x, point.position().x);
  EXPECT_FLOAT_EQ(fields[0]->position().z, point.position().z);
  EXPECT_EQ(fields[0]->tag(), "Player1");
  // The first payment came on step 1, so this ends 499 steps, or 9.98 s, after it; one more step
  // makes the full 10 s.
  Step(499);
  EXPECT_EQ(payments, 1) << "not before 10 s";
  Step(1);
  EXPECT_EQ(payments, 2);
  StepSeconds(60);
  EXPECT_EQ(payments, 5) << "five a magazine";
  EXPECT_EQ(AmmoShown(), "0");
}

}  // namespace
}  // namespace kestrom::testing
