/*
 * Tests oil, water, acid and fire puddles: how they grow and vanish, what they send to colliders
 * inside them, and how they change one another. Lay places a puddle with a chosen lifetime, and
 * most tests then wait 1.1 s for it to reach full size. Puddles act on each other through trigger
 * contact and messages, so a test either lets them overlap or sends the message itself. Vanishing
 * takes time, so a puddle can be marked as vanishing while its object still exists. Expected times
 * are the sum of such delays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProjectileArena.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/projectiles/Blasts.h"
#include "game/projectiles/BulletAcid.h"
#include "game/projectiles/BulletOil.h"
#include "game/projectiles/BulletWater.h"
#include "game/projectiles/Fires.h"

namespace kestrom::testing {
namespace {

using Lines = std::vector<std::string>;

class Puddles : public ProjectileArena {
 protected:
  template <typename T>
  T& Lay(const std::string& kind, glm::vec3 at, float lifeTime = 10.0f) {
    T& puddle = Spawn<T>(kind, "Untagged", at);
    puddle.lifeTime = lifeTime;
    return puddle;
  }
  // Keeps the order of the world's list, where tests take the last match to be the newest object.
  std::vector<engine::Object*> AllNamed(const std::string& name) const {
    std::vector<engine::Object*> found;
    for (engine::Object* o : world.objects()) {
      if (o->name() == name) found.push_back(o);
    }
    return found;
  }
  // Frames until `done`, at most `seconds`; the time it took.
  double Until(const std::function<bool()>& done, double seconds) {
    const double from = world.time().now();
    // Running out of time is recorded as a failure, yet the elapsed time is still returned and the
    // test goes on.
    EXPECT_TRUE(runner.RunUntil(done, static_cast<int>(seconds / 0.02)));
    return world.time().now() - from;
  }
};

// What a collider standing in each kind receives when it steps in (the entering step, which is
// also a stay), on each further step, when it steps out, and when the puddle goes with the
// collider still inside, which counts as leaving.
struct BuffCase {
  const char* kind;
  const char* tag;  // of the collider that steps in
  Lines entering;
  Lines staying;
  Lines leaving;
};

class PuddleBuffTest : public Puddles, public ::testing::WithParamInterface<BuffCase> {};

TEST_P(PuddleBuffTest, EachKindSendsItsMessagesOnEnterStayAndExit) {
  const BuffCase& c = GetParam();
  // Parked 20 units away while the puddle grows, so the first contact is with a full-sized,
  // working one.
  MessageRecorder& walker = Target(c.tag, {0, 0, 20}, 0.5f, /*trigger=*/true);
  engine::Object* laid = resources.Instantiate(c.kind, {0, 0, 0});
  ASSERT_NE(laid, nullptr);
  // At 50 damage a second, one 0.02 s frame deals 50 * 0.02 = 1, which is the "TakeDamage 1" in
  // the table.
  if (auto* fire = laid->GetComponent<OilFire>()) fire->dps = 50.0f;
  // Set to 2 so that the message must carry this oil's own value, seen as "WaterToOil 2".
  if (auto* oil = laid->GetComponent<BulletOil>()) oil->dps = 2.0f;
  Seconds(1.2);  // grown, and the acids at work

  walker.object().SetPosition({0.5f, 0, 0});
  Frames(1);
  EXPECT_EQ(walker.received, c.entering) << "entering";
  walker.received.clear();
  Frames(1);
  EXPECT_EQ(walker.received, c.staying) << "staying";
  walker.received.clear();
  walker.object().SetPosition({0, 0, 20});
  Frames(1);
  EXPECT_EQ(walker.received, c.leaving) << "leaving";

  // Standing inside when the puddle goes: the same exit, once.
  walker.object().SetPosition({0.5f, 0, 0});
  // Covers the entering step and one stay, so the list cleared next holds neither the entry
  // message nor its repeat.
  Frames(2);
  walker.received.clear();
  world.Destroy(*laid, 0.0);
  Frames(1);  // one more step inside, then the removal
  // For water on a robot this gives AddBuff 6, RemoveBuffByID 4, AcidDissolve and then
  // RemoveBuffByID 6.
  Lines stayThenLeave = c.staying;
  stayThenLeave.insert(stayThenLeave.end(), c.leaving.begin(), c.leaving.end());
  EXPECT_EQ(walker.received, stayThenLeave) << "removed with the collider inside";
}

// Oil gives its buff 3 on entry and not again, so staying repeats the water message alone.
const Lines kOilStay = {"WaterToOil 2"};
// Water renews its own buff 6 on every step and takes away buff 4, the one plain acid gives.
const Lines kWaterStay = {"AddBuff 6", "RemoveBuffByID 4", "AcidDissolve"};
const Lines kElecStay = {"AddBuff 11", "RemoveBuffByID 4", "AcidDissolve"};
// Colliders without a robot's tag still get the cleaning messages, but no buff.
const Lines kWaterOnOthers = {"RemoveBuffByID 4", "AcidDissolve"};
const Lines kAcidStay = {"AddBuff 4", "OilDissolve"};
const Lines kHotStay = {"AddBuff 12", "OilDissolve"};
const Lines kBurn = {"TakeDamage 1", "Light"};

INSTANTIATE_TEST_SUITE_P(
    Kinds, PuddleBuffTest,
    ::testing::Values(
        BuffCase{
            "BulletOil", "Player1", {"AddBuff 3", "WaterToOil 2"}, kOilStay, {"RemoveBuffByID 3"}},
        BuffCase{
            "BulletOil", "Player2", {"AddBuff 3", "WaterToOil 2"}, kOilStay, {"RemoveBuffByID 3"}},
        BuffCase{"BulletOil", "Player1Bullet", kOilStay, kOilStay, {}},
        BuffCase{"BulletWater", "Player1", kWaterStay, kWaterStay, {"RemoveBuffByID 6"}},
        BuffCase{"BulletWater", "Untagged", kWaterOnOthers, kWaterOnOthers, {}},
        BuffCase{"BulletWaterElec", "Player2", kElecStay, kElecStay, {"RemoveBuffByID 11"}},
        // Plain acid has no exit rule: its buff outlasts leaving.
        BuffCase{"BulletAcid", "Player1", kAcidStay, kAcidStay, {}},
        BuffCase{"BulletAcid", "Untagged", kAcidStay, kAcidStay, {}},
        BuffCase{"BulletAcidHot", "Player2", kHotStay, kHotStay, {"RemoveBuffByID 12"}},
        // Fires: robot-tagged colliders of either side burn, anything takes the light.
        BuffCase{"OilFire", "Player1", kBurn, kBurn, {}},
        BuffCase{"OilFire", "Player2", kBurn, kBurn, {}},
        BuffCase{"OilFire", "Player2Bullet", {"Light"}, {"Light"}, {}}));

// The box size and the object's scale both follow the puddle's scale, so the width in the world is
// 4 * s * s: 0.4 * 0.1 = 0.04 at s = 0.1, and 4 at s = 1. The height of the box stays at 1.
TEST_F(Puddles, TheTriggerGrowsWithTheSquareOfTheScale) {
  // With radius 0.5 its near side is at x = 1.8, just inside the grown half-width of 2.
  MessageRecorder& beside = Target("Player1", {2.3f, 0, 0});
  auto& water = Lay<BulletWater>("BulletWater", {0, 0, 0});
  auto* box = water.object().GetComponent<engine::BoxCollider>();
  Frames(1);
  EXPECT_FLOAT_EQ(water.scale, 0.1f);
  EXPECT_EQ(box->size, glm::vec3(0.4f, 1.0f, 0.4f));
  EXPECT_EQ(water.object().localScale(), glm::vec3(0.1f));
  EXPECT_TRUE(beside.received.empty()) << "0.04 across at 0.1";
  Seconds(1.1);
  EXPECT_FLOAT_EQ(water.scale, 1.0f);
  EXPECT_EQ(box->size, glm::vec3(4.0f, 1.0f, 4.0f));
  EXPECT_EQ(water.object().localScale(), glm::vec3(1.0f));
  EXPECT_FALSE(beside.received.empty()) << "4 across at 1";
}

TEST_F(Puddles, AVanishNeverGrowsBackWhetherGrowingTwiceToldOrToldBeforeItStarted) {
  auto& growing = Lay<BulletWater>("BulletWater", {0, 0, 0});
  auto& twice = Lay<BulletAcid>("BulletAcid", {10, 0, 0});
  auto& early = Lay<BulletWater>("BulletWater", {20, 0, 0});
  early.Disappear();  // before its start, as a message from another puddle may come
  // Stops part of the way through growth, so the next two calls interrupt a puddle that is still
  // getting bigger.
  Seconds(0.3);
  growing.Disappear();
  twice.Disappear();
  float last[3] = {growing.scale, twice.scale, early.scale};
  EXPECT_LE(early.scale, 0.1f);
  for (int frame = 0; frame < 15; ++frame) {  // all three still there
    // A second call in the middle of a vanish must neither restart it nor make the scale jump back
    // up.
    if (frame == 7) twice.Disappear();
    Frames(1);
    const float now[3] = {growing.scale, twice.scale, early.scale};
    for (int i = 0; i < 3; ++i) {
      // Equal sizes pass, since a puddle may hold its size for a while; any increase fails.
      EXPECT_LE(now[i], last[i]) << "puddle " << i << " frame " << frame;
      last[i] = now[i];
    }
  }
}

TEST_F(Puddles, AZeroLifeTimeVanishesOnTheFirstFrameAndEveryKindIsListed) {
  auto& water = Lay<BulletWater>("BulletWater", {0, 0, 0}, 0.0f);
  auto& fire = Spawn<MortarFire>("MortarFire", "Untagged", {10, 0, 0});
  Frames(1);
  // With no lifetime the vanish begins at once, but the object is still there and still listed on
  // this frame.
  EXPECT_TRUE(water.vanishing());
  EXPECT_TRUE(registry().Contains(water.object()));
  EXPECT_TRUE(registry().Contains(fire.object()));
  registry().ClearBulletList();
  Frames(1);
  EXPECT_EQ(CountNamed("BulletWater"), 0);
  EXPECT_EQ(CountNamed("MortarFire"), 0);
}

TEST_F(Puddles, TwoOilsOnOneWaterInOneStepMakeOneOilWithTheFirstDps) {
  auto& water = Lay<BulletWater>("BulletWater", {0, 0, 0});
  Seconds(1.1);
  // Laid first, so its 5 is the value the new oil must take. The second oil touches the water in
  // the same step and must change nothing.
  Lay<BulletOil>("BulletOil", {0.5f, 0, 0}).dps = 5.0f;
  Lay<BulletOil>("BulletOil", {-0.5f, 0, 0}).dps = 7.0f;
  Frames(1);
  EXPECT_TRUE(water.toOil);
  EXPECT_TRUE(water.vanishing());
  const auto oils = AllNamed("BulletOil");
  // The two that were laid and one made by the water.
  ASSERT_EQ(oils.size(), 3u);
  const auto* made = oils.back()->GetComponent<BulletOil>();
  EXPECT_EQ(oils.back()->position(), water.object().position());
  EXPECT_FLOAT_EQ(made->dps, 5.0f);
  engine::ObjectHandle gone = water.object().handle();
  // Just short of the one second of shrinking; the 0.1 s after it goes just past the end.
  Seconds(0.95);
  EXPECT_TRUE(gone.valid());
  Seconds(0.1);
  EXPECT_FALSE(gone.valid()) << "the water shrinks for its whole second";
  EXPECT_EQ(AllNamed("BulletOil").size(), 3u);
}

TEST_F(Puddles, ElectrifiedWaterTurnsToPlainOil) {
  auto& water = Lay<BulletWaterElec>("BulletWaterElec", {0, 0, 0});
  Seconds(1.1);
  Lay<BulletOil>("BulletOil", {0.5f, 0, 0}).dps = 3.0f;
  Frames(1);
  EXPECT_TRUE(water.toOil);
  const auto oils = AllNamed("BulletOil");
  ASSERT_EQ(oils.size(), 2u);
  EXPECT_NE(oils.back()->GetComponent<BulletOil>(), nullptr);
  // The new puddle is judged by its components: it has the oil's and lacks the electrified
  // water's.
  EXPECT_EQ(oils.back()->GetComponent<BulletWaterElec>(), nullptr);
  EXPECT_FLOAT_EQ(oils.back()->GetComponent<BulletOil>()->dps, 3.0f);
}

TEST_F(Puddles, AChainOfWatersTurnsToOilOneByOne) {
  // Three waters, each overlapping the next by one unit when grown.
  std::vector<BulletWater*> chain;
  // Grown puddles are 4 wide, so they cover -2 to 2, 1 to 5 and 4 to 8, and each pair shares one
  // unit.
  for (float x : {0.0f, 3.0f, 6.0f}) chain.push_back(&Lay<BulletWater>("BulletWater", {x, 0, 0}));
  Seconds(1.1);
  // Reaches the first water straight away. The oil born at x = 0 touches the second water once its
  // half-width 2 * s * s passes 1, at a scale of about 0.71.
  Lay<BulletOil>("BulletOil", {-1.0f, 0, 0}).dps = 4.0f;
  std::vector<double> turnedAt;
  // Gives up after 200 frames, or 4 s, if the chain stalls; the size check below then fails.
  for (int frame = 0; frame < 200 && turnedAt.size() < chain.size(); ++frame) {
    Frames(1);
    // Records the turns in chain order, and also copes with two waters turning in the same frame.
    while (turnedAt.size() < chain.size() && chain[turnedAt.size()]->toOil) {
      turnedAt.push_back(world.time().now());
    }
    // Starts one past the next water due, which the loop above has just found unturned. Anything
    // beyond that must not have turned ahead of it.
    for (std::size_t later = turnedAt.size() + 1; later < chain.size(); ++later) {
      EXPECT_FALSE(chain[later]->toOil) << "water " << later << " turned out of order";
    }
  }
  ASSERT_EQ(turnedAt.size(), chain.size());
  EXPECT_GT(turnedAt[1] - turnedAt[0], 0.1) << "the new oil must grow to reach the next water";
  EXPECT_GT(turnedAt[2] - turnedAt[1], 0.1);
  for (engine::Object* oil : AllNamed("BulletOil")) {
    EXPECT_FLOAT_EQ(oil->GetComponent<BulletOil>()->dps, 4.0f) << "the dps travels the chain";
  }
}

TEST_F(Puddles, AYoungAcidActsOnNothingYetWaterDissolvesIt) {
  MessageRecorder& robot = Target("Player1", {0, 0, 0});
  auto& acid = Lay<BulletAcid>("BulletAcid", {0, 0, 0});
  Lay<BulletWater>("BulletWater", {0, 0, 0});
  engine::ObjectHandle handle = acid.object().handle();
  Frames(1);  // both start and touch at once
  const double firstContact = world.time().now();
  Seconds(0.9);
  EXPECT_FALSE(acid.isWork);
  // The water in the same place sends the robot messages of its own, so the acid's are counted by
  // text instead of expecting an empty list.
  EXPECT_EQ(std::count(robot.received.begin(), robot.received.end(), "AddBuff 4"), 0);
  EXPECT_EQ(std::count(robot.received.begin(), robot.received.end(), "OilDissolve"), 0);
  Until([&] { return !handle.valid(); }, 2.0);
  // Both delays run from the first contact, 1.0 + 0.5 = 1.5 s, and the margin is about one frame.
  EXPECT_NEAR(world.time().now() - firstContact, 1.5, 0.03)
      << "vanishes 1 s after contact, gone 0.5 s later";
}

TEST_F(Puddles, AWorkingAcidDissolvesOilWhoseFireGoesOutWhenTheVanishStarts) {
  auto& oil = Lay<BulletOil>("BulletOil", {0, 0, 0});
  oil.dps = 6.0f;
  Seconds(1.1);
  // Three messages before any frame runs, so the oil has to remember the first one itself.
  for (int i = 0; i < 3; ++i) world.Send(oil.object(), msg::Light);
  Frames(1);
  ASSERT_EQ(CountNamed("OilFire"), 1) << "one fire however many lights";
  // The oil keeps a handle to the fire it made, through which the fire's fields are checked.
  ASSERT_TRUE(oil.fx.valid());
  const auto* fire = oil.fx.get()->GetComponent<OilFire>();
  EXPECT_FLOAT_EQ(fire->dps, 6.0f);
  EXPECT_FLOAT_EQ(fire->lifeTime, 10.0f);
  EXPECT_EQ(oil.fx.get()->position(), oil.object().position());

  auto& acid = Lay<BulletAcid>("BulletAcid", {0.5f, 0, 0});
  Frames(1);
  const double contact = world.time().now();
  engine::ObjectHandle oilHandle = oil.object().handle();
  const double fireOut = Until([&] { return CountNamed("OilFire") == 0; }, 3.0);
  // Until measures from this contact: the new acid idles for 1 s and the oil's dissolve delay
  // takes another, hence 2.0. The last 0.5 s of vanishing makes 2.5 for the oil itself.
  EXPECT_NEAR(fireOut, 2.0, 0.05) << "1 s of idle acid, then the 1 s dissolve delay";
  EXPECT_TRUE(oil.vanishing());
  EXPECT_TRUE(oilHandle.valid()) << "the oil itself goes half a second later";
  Until([&] { return !oilHandle.valid(); }, 1.0);
  EXPECT_NEAR(world.time().now() - contact, 2.5, 0.05);
  EXPECT_TRUE(acid.object().handle().valid()) << "oil does nothing to acid";
}

TEST_F(Puddles, AFireLightsTheOilItTouchesAndAVanishingOilCatchesNoFire) {
  auto& oil = Lay<BulletOil>("BulletOil", {0, 0, 0});
  auto& other = Lay<BulletOil>("BulletOil", {10, 0, 0});
  Seconds(1.1);
  Spawn<MortarFire>("MortarFire", "Untagged", {-1.0f, 0, 0});
  // The spawned fire needs a step to touch the oil and send Light, and the oil's own fire then has
  // to appear.
  Frames(2);
  EXPECT_TRUE(oil.isBurning);
  EXPECT_EQ(CountNamed("OilFire"), 1);
  // The oil fire lights its neighbour too.
  other.object().SetPosition({3.0f, 0, 0});  // in the oil fire, clear of the mortar fire
  Frames(2);
  EXPECT_TRUE(other.isBurning);
  EXPECT_EQ(CountNamed("OilFire"), 2);

  auto& late = Lay<BulletOil>("BulletOil", {20, 0, 0});
  Seconds(1.1);
  // The order matters: the oil is already vanishing when the light arrives, so it must refuse the
  // fire. The count stays at the two from before.
  late.Disappear();
  world.Send(late.object(), msg::Light);
  Frames(1);
  EXPECT_FALSE(late.fx.valid());
  EXPECT_EQ(CountNamed("OilFire"), 2);
}

TEST_F(Puddles, AFireBurnsItsDpsPerSecondAtAnySpeed) {
  for (const float speed : {1.0f, 3.0f}) {
    MessageRecorder& robot = Robot("Player1", {0, 0, 0});
    auto& fire = Spawn<MortarFire>("MortarFire", "Untagged", {0, 0, 0});
    fire.dps = 10.0f;
    world.time().SetTimeScale(speed);
    // One frame to make contact. Its messages are thrown away, so the damage total and the clock
    // start at the same point.
    Frames(1);
    robot.received.clear();
    const double from = world.time().now();
    Seconds(2.0);
    const double elapsed = world.time().now() - from;
    float total = 0.0f;
    for (const std::string& line : robot.received) {
      // Lines that begin with "TakeDamage " carry the amount from position 11, the length of that
      // prefix. The Light lines between them are passed over.
      if (line.rfind("TakeDamage ", 0) == 0) total += std::stof(line.substr(11));
    }
    // Compared with the time the world clock really moved, so the same formula holds when the time
    // scale is 3.
    EXPECT_NEAR(total, 10.0 * elapsed, 0.05) << "speed " << speed;
    // Robot and fire are both removed before the next speed, or two fires would burn the new
    // robot.
    world.Destroy(robot.object());
    world.Destroy(fire.object());
    Frames(1);
  }
}

TEST_F(Puddles, AMissingTemplateSkipsOnlyItsStepWithALogLine) {
  auto& water = Lay<BulletWater>("BulletWater", {0, 0, 0});
  water.oil = "";
  auto& oil = Lay<BulletOil>("BulletOil", {10, 0, 0});
  oil.Fire = "NoSuchFire";
  // Lets both puddles start before the capture opens, so the errors counted come from the messages
  // sent below.
  Frames(1);
  engine::LogCapture log;
  world.Send(water.object(), msg::WaterToOil, 2.0f);
  world.Send(oil.object(), msg::Light);
  // The first light already marks the oil as burning although no fire could be made, so this one
  // must not try, or log, again.
  world.Send(oil.object(), msg::Light);
  Frames(1);
  EXPECT_TRUE(water.toOil);
  EXPECT_TRUE(water.vanishing()) << "the water still gives way";
  // The one oil counted is the one laid above; the water added none.
  EXPECT_EQ(CountNamed("BulletOil"), 1);
  EXPECT_TRUE(oil.isBurning);
  EXPECT_FALSE(oil.fx.valid());
  int errors = 0;
  for (const auto& entry : log.Entries()) errors += entry.level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 2) << "one line for the water's oil, one for the first light";
}

TEST_F(Puddles, LightningOnWaterChangesNothing) {
  auto& water = Lay<BulletWater>("BulletWater", {0, 0, 0});
  // The water is fully grown first, so a change of scale after the lightning could only be a
  // vanish.
  Seconds(1.1);
  Spawn<BulletLightningExplodeDamageAll>("BulletLightningExplodeDamageAll", "Player1",
                                         {0.5f, 0, 0});
  Seconds(0.5);
  EXPECT_FALSE(water.toOil);
  EXPECT_FALSE(water.vanishing());
  EXPECT_FLOAT_EQ(water.scale, 1.0f);
}

}  // namespace
}  // namespace kestrom::testing
