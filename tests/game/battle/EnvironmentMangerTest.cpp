/*
 * Starts battles and checks which hazards lie in the world afterwards. One suite sets the user's
 * environment number, calls GameStart, pairs the laid objects with the manager's point list for
 * that number and hands each to a function that reads its component. A second suite runs other
 * start methods and expects an empty result for the same numbers. Two further tests hold the
 * robots on stage mines to see who is hurt, and ask the manager whether it can lay each number.
 * Laid hazards are found by object name, so a template renamed in the data set must be renamed in
 * kHazardNames too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/EnvironmentManger.h"
#include "game/common/SideTags.h"
#include "game/projectiles/BulletAcid.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/BulletOil.h"
#include "game/projectiles/BulletRoadblock.h"
#include "game/projectiles/BulletWater.h"
#include "game/projectiles/Mines.h"
#include "support/BattleFlowFixture.h"

namespace kestrom::testing {
namespace {

using GameType = PlayerManager::GameType;

// What the data set's hazard templates are called, so a test can find what was laid.
const std::set<std::string> kHazardNames = {"MineBullet", "BulletWater", "BulletOil", "BulletAcid",
                                            "BulletRoadblock_Stage"};

class Hazards : public BattleFlowTest {
 protected:
  // The result of FindComponent is dereferenced unchecked, so the fixture's world must already
  // hold the manager when a test calls this.
  EnvironmentManger& Manager() { return *world().FindComponent<EnvironmentManger>(); }
  // Keeps the order of world().objects(). The parameterized test relies on it when it pairs
  // laid[i] with points[i]. The raw pointers are good only while the hazards exist; a test that
  // lets one be destroyed has to keep a handle instead.
  std::vector<engine::Object*> Laid() {
    std::vector<engine::Object*> found;
    for (engine::Object* o : world().objects()) {
      if (kHazardNames.count(o->name())) found.push_back(o);
    }
    return found;
  }
  BulletManager& Registry() { return *world().FindComponent<BulletManager>(); }
};

// The points and the values each laid hazard must carry, read on its real component.
struct Environment {
  int number;
  const char* kind;  // the laid objects' name; null: none laid
  // A pointer to member picks one of the manager's lists, so the table can be built before any
  // manager exists. It is null just in the rows whose kind is null.
  std::vector<engine::ObjectHandle> EnvironmentManger::*points;
  // Empty in the rows that lay nothing. Calling an empty std::function throws, so the test must
  // return before reaching it for those rows.
  std::function<void(const engine::Object&)> values;
};

// A stage mine carries the tag of the opponent's side, unlike the other kinds, which must not
// carry a robot tag. The ASSERT leaves only this helper, not the calling test.
void MineValues(const engine::Object& o) {
  const auto* mine = o.GetComponent<MineBullet>();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(o.tag(), "Player2");
  EXPECT_FLOAT_EQ(mine->lifeTime, 60.0f);
  EXPECT_FLOAT_EQ(mine->damage, 20.0f);
}
void WaterValues(const engine::Object& o) {
  const auto* water = o.GetComponent<BulletWater>();
  ASSERT_NE(water, nullptr);
  EXPECT_FALSE(IsRobotTag(o.tag()));
  EXPECT_FLOAT_EQ(water->lifeTime, 70.0f);
}
void OilValues(const engine::Object& o) {
  const auto* oil = o.GetComponent<BulletOil>();
  ASSERT_NE(oil, nullptr);
  EXPECT_FALSE(IsRobotTag(o.tag()));
  EXPECT_FLOAT_EQ(oil->lifeTime, 70.0f);
  EXPECT_FLOAT_EQ(oil->dps, 10.0f);
}
void AcidValues(const engine::Object& o) {
  const auto* acid = o.GetComponent<BulletAcid>();
  ASSERT_NE(acid, nullptr);
  EXPECT_FALSE(IsRobotTag(o.tag()));
  EXPECT_FLOAT_EQ(acid->lifeTime, 70.0f);
}
void RoadblockValues(const engine::Object& o) {
  const auto* block = o.GetComponent<BulletRoadblock>();
  ASSERT_NE(block, nullptr);
  // The stage template's own values: untagged, so it slows no one and shots pass it.
  EXPECT_FALSE(IsRobotTag(o.tag()));
  EXPECT_FLOAT_EQ(block->lifeTime, 70.0f);
}

// The numbers -1, 0 and 6 lie just outside the range that lays something and expect an empty
// world. Number 3, for example, expects one BulletOil at each handle in Location3, checked by
// OilValues.
const Environment kEnvironments[] = {
    {-1, nullptr, nullptr, {}},
    {0, nullptr, nullptr, {}},
    {1, "MineBullet", &EnvironmentManger::Location1, MineValues},
    {2, "BulletWater", &EnvironmentManger::Location2, WaterValues},
    {3, "BulletOil", &EnvironmentManger::Location3, OilValues},
    {4, "BulletAcid", &EnvironmentManger::Location4, AcidValues},
    {5, "BulletRoadblock_Stage", &EnvironmentManger::Location5, RoadblockValues},
    {6, nullptr, nullptr, {}},
};

class HazardsOfEnvironment : public Hazards, public ::testing::WithParamInterface<Environment> {};

TEST_P(HazardsOfEnvironment, GameStartLaysItsKindAtEachPointWithItsValuesBeforeItStarts) {
  const Environment& e = GetParam();
  // Has to be set before GameStart, since the hazards are already expected to lie there when that
  // call returns.
  players().user->Environment = e.number;
  engine::LogCapture log;
  players().GameStart();
  const std::vector<engine::Object*> laid = Laid();
  // Rows without a kind end here, before their null points and empty values could be used.
  if (!e.kind) {
    EXPECT_TRUE(laid.empty());
    return;
  }
  const std::vector<engine::ObjectHandle>& points = Manager().*e.points;
  ASSERT_FALSE(points.empty()) << "the main scene has points for environment " << e.number;
  // Must be fatal: the loop below indexes points with the index of the laid object and would run
  // past the end if more hazards than points were found.
  ASSERT_EQ(laid.size(), points.size());
  for (std::size_t i = 0; i < laid.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::Object& hazard = *laid[i];
    EXPECT_EQ(hazard.name(), e.kind);
    EXPECT_EQ(hazard.parent(), nullptr);
    EXPECT_EQ(hazard.position(), points[i]->position());
    // The quaternions q and -q describe the same rotation, so comparing components could reject a
    // correct hazard. For unit quaternions the absolute dot product is 1 exactly when the
    // rotations agree.
    EXPECT_NEAR(std::abs(glm::dot(hazard.rotation(), points[i]->rotation())), 1.0f, 1e-5f);
    // No frame has run since GameStart, so this sees the components as they were laid. Running a
    // frame earlier would make the check fail.
    for (const auto& c : hazard.components()) {
      EXPECT_FALSE(c->started()) << "its values are in before it starts";
    }
    e.values(hazard);
  }
  // The capture was opened before GameStart, so an error logged while laying is included.
  EXPECT_FALSE(log.Contains("EnvironmentManger", engine::LogLevel::Error));
  // Once started, each lists itself in the registry.
  Frames(1);
  for (engine::Object* hazard : laid) EXPECT_TRUE(Registry().Contains(*hazard));
}

INSTANTIATE_TEST_SUITE_P(Numbers, HazardsOfEnvironment, ::testing::ValuesIn(kEnvironments),
                         [](const auto& info) {
                           // Test names may not contain a minus sign, so -1 becomes "Minus1" while
                           // 6 stays "6".
                           const int n = info.param.number;
                           return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n);
                         });

struct OtherStart {
  const char* name;
  // Holding the start method as a pointer to member lets one test body run each mode.
  void (PlayerManager::*start)();
  GameType mode;
};

class HazardsOfOtherStarts : public Hazards, public ::testing::WithParamInterface<OtherStart> {};

TEST_P(HazardsOfOtherStarts, LayNoneWhateverTheEnvironment) {
  const OtherStart& s = GetParam();
  // These settings are made for each mode alike, so the body needs no branch per start method.
  Shell().isPeerHasUser = true;
  players().arenaRobotNumMax = 1;
  players().arenaRobotNum = 1;
  players().challengeRobot = 1;
  for (int environment : {1, 2, 3, 4, 5}) {
    players().user->Environment = environment;
    (players().*s.start)();
    // Guards the next check: a start that did nothing would also leave no hazards, and the test
    // would pass for the wrong reason.
    EXPECT_EQ(players().gameType, s.mode) << "the start ran";
    EXPECT_TRUE(Laid().empty()) << environment;
    // Ends this battle and runs a frame before the next number is tried, so the rounds do not pile
    // up.
    players().Exit();
    Frames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HazardsOfOtherStarts,
    ::testing::Values(OtherStart{"Friendly", &PlayerManager::GameFriendStart, GameType::Friendly},
                      OtherStart{"Test", &PlayerManager::TestStart, GameType::Test},
                      OtherStart{"Arena", &PlayerManager::ArenaStart, GameType::Arena},
                      OtherStart{"ArenaReplay", &PlayerManager::ArenaReplayStart,
                                 GameType::ArenaReplay},
                      OtherStart{"Challenge", &PlayerManager::ChallengeStart, GameType::Challenge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hazards, TheStageMinesGoOffUnderPlayer1OnlyForTwenty) {
  // Planks on both sides, held apart: only a mine can hurt (a gun would reach across).
  players().SetSlot(1, Level(0));
  players().user->Environment = 1;
  players().GameStart();
  ASSERT_TRUE(RunToBegin());
  const std::vector<engine::Object*> mines = Laid();
  // With a single mine, front and back would be the same object and both robots would stand on it.
  ASSERT_GE(mines.size(), 2u);
  EXPECT_EQ(mines[0]->GetComponent<MineBullet>()->mineCollider->tag(), "Player2Bullet");
  engine::Object& robot1 = *players().RobotObject(1);
  engine::Object& robot2 = *players().RobotObject(2);
  const float hp1 = Core(1).hp;
  const float hp2 = Core(2).hp;
  // Each robot held on its own mine, far from the other, for longer than the arming. The first
  // mine destroys itself when it goes off: it is read through its handle from then on.
  const glm::vec3 mine1 = mines[0]->position();
  const glm::vec3 mine2 = mines.back()->position();
  // Taken before the loop, because a handle can still be asked whether its object exists after a
  // mine has gone off, which a raw pointer cannot.
  const engine::ObjectHandle passed = mines.back()->handle();
  // The positions are written again before each frame, so a robot's own movement cannot carry it
  // off its mine.
  for (int i = 0; i < 100; ++i) {
    robot1.SetPosition(mine1);
    robot2.SetPosition(mine2);
    Frames(1);
  }
  // The exact difference also shows that the mine struck once: 100 health would end at 80, not at
  // 60.
  EXPECT_FLOAT_EQ(Core(1).hp, hp1 - 20.0f);
  EXPECT_FLOAT_EQ(Core(2).hp, hp2) << "the opponent's own mine lets it pass";
  ASSERT_TRUE(passed.valid()) << "the mine that let Player2 pass still lies";
  EXPECT_TRUE(passed->GetComponent<MineBullet>() && !passed->GetComponent<MineBullet>()->isDie);
}

TEST_F(Hazards, CanLaySaysWhichHazardTemplateIsMissing) {
  std::string why;
  // The range includes -1, 0 and 6 on purpose: a number that lays nothing needs no template, so it
  // counts as layable.
  for (int environment = -1; environment <= 6; ++environment) {
    EXPECT_TRUE(Manager().CanLay(environment, &why)) << environment << ": " << why;
  }
  // Points environment 4 at a template that does not exist; the reason must then contain that
  // name.
  Manager().Acid = "NoSuchAcid";
  EXPECT_FALSE(Manager().CanLay(4, &why));
  EXPECT_NE(why.find("NoSuchAcid"), std::string::npos);
}

}  // namespace
}  // namespace kestrom::testing
