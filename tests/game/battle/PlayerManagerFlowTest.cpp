/*
 * Drives whole battles through the PlayerManager, from the start through the count and the verdict
 * to the reward request and exit. A typical test fills the record slots or the user first, starts
 * a mode, waits in RunToBegin and then forces an end by setting health and clock, by a lethal hit
 * or by calling GameOver. The checks read the manager's verdict fields and which panels are shown.
 * Slots count from 0 while robots are numbered 1 and 2, so slot 0 holds Player1's record.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/ui/UILabel.h"
#include "game/projectiles/Bullet.h"
#include "game/projectiles/BulletManager.h"
#include "support/BattleFlowFixture.h"

namespace kestrom::testing {
namespace {

using GameType = PlayerManager::GameType;
using Status = CoreSystem::CoreStatus;

struct TimeoutCase {
  GameType mode;
  int rule;  // written into the mode's rule slot
  float hp1;
  float hp2;
  // Expected loser; a tie on health goes against Player1.
  const char* loser;
};

class TimeoutTest : public BattleFlowTest, public ::testing::WithParamInterface<TimeoutCase> {};

// FAIL returns from this helper only, so after an unlisted mode the calling test goes on and meets
// a battle that never started.
void StartMode(PlayerManager& players, GameType mode) {
  switch (mode) {
    case GameType::Normal:
      players.GameStart();
      break;
    case GameType::Test:
      players.TestStart();
      break;
    case GameType::Friendly:
      players.GameFriendStart();
      break;
    default:
      FAIL() << "not a mode of this table";
  }
}

TEST_P(TimeoutTest, TheOpponentsRuleOrHealthDecidesWhenTheClockRunsOut) {
  const TimeoutCase c = GetParam();
  // A friendly battle takes its rule from slot 2, a normal one from slot 1.
  SetRule(c.mode == GameType::Friendly ? 2 : 1, c.rule);
  engine::LogCapture log;
  StartMode(players(), c.mode);
  ASSERT_TRUE(RunToBegin());
  Core(1).hp = c.hp1;
  Core(2).hp = c.hp2;
  // Less than one 0.02 s frame remains, so the single frame below runs the clock out.
  Clock().CountDownTime = 0.001f;
  Frames(1);
  EXPECT_EQ(players().verdictCount, 1);
  EXPECT_EQ(players().loser, c.loser);
  // The warning is expected exactly for a bad code in a mode that reads the rule: 7 and -1 in a
  // normal battle log it, 2 does not, and a test battle is expected not to log it at all.
  EXPECT_EQ(log.Contains("is not 0, 1 or 2"),
            c.mode != GameType::Test && (c.rule < 0 || c.rule > 2));
}

// Rule 1 lets Player1 win on time even at 10 against 90 health, and rule 2 makes Player1 lose even
// at 90 against 10. Rule 0 compares health, where 50 against 50 counts as a loss for Player1.
INSTANTIATE_TEST_SUITE_P(
    Rules, TimeoutTest,
    ::testing::Values(TimeoutCase{GameType::Normal, 0, 50, 50, "Player1"},
                      TimeoutCase{GameType::Normal, 0, 60, 50, "Player2"},
                      TimeoutCase{GameType::Normal, 0, 40, 50, "Player1"},
                      TimeoutCase{GameType::Normal, 1, 10, 90, "Player2"},
                      TimeoutCase{GameType::Normal, 2, 90, 10, "Player1"},
                      TimeoutCase{GameType::Friendly, 2, 90, 10, "Player1"},
                      // A code outside 0 to 2 reads as 0: health decides, the clock still ends it.
                      TimeoutCase{GameType::Normal, 7, 60, 50, "Player2"},
                      TimeoutCase{GameType::Normal, -1, 50, 50, "Player1"},
                      // A test battle is decided by health whatever the test slot holds.
                      TimeoutCase{GameType::Test, 1, 40, 50, "Player1"}));

struct BeginCase {
  int rule;
  Status one;
  Status two;
  int mirrored;  // slot 0's rule code after the begin
};

class BattleBeginTest : public BattleFlowTest, public ::testing::WithParamInterface<BeginCase> {};

TEST_P(BattleBeginTest, RuleSetsStatusesAndMirrorsIntoTheOwnRecordOnly) {
  const BeginCase c = GetParam();
  SetRule(0, 5);  // a value no case writes, to see whether the mirror wrote it
  SetRule(1, c.rule);
  players().GameStart();
  EXPECT_EQ(Core(1).coreStatus, Status::NoBattle) << "robots stand until the count ends";
  ASSERT_TRUE(RunToBegin());
  EXPECT_EQ(Core(1).coreStatus, c.one);
  EXPECT_EQ(Core(2).coreStatus, c.two);
  EXPECT_EQ(players().Slot(0)->robotRules, c.mirrored);
  EXPECT_EQ(players().Slot(1)->robotRules, c.rule) << "the opponent's record keeps its rule";
}

// Slot 0 receives the opposite side's code: 1 becomes 2, 2 becomes 1 and 0 stays 0. Code 9 has no
// counterpart, so the 5 written beforehand is still there.
INSTANTIATE_TEST_SUITE_P(Rules, BattleBeginTest,
                         ::testing::Values(BeginCase{0, Status::Normal, Status::Normal, 0},
                                           BeginCase{1, Status::Normal, Status::Invincible, 2},
                                           BeginCase{2, Status::Invincible, Status::Normal, 1},
                                           BeginCase{9, Status::Normal, Status::Normal, 5}));

TEST_F(BattleFlowTest, TheMainSceneRobotsFollowTheirProgramsAndFight) {
  players().GameStart();
  ASSERT_TRUE(RunToBegin());
  const float start =
      glm::distance(players().RobotObject(1)->position(), players().RobotObject(2)->position());
  Frames(500);  // ten seconds of the fight
  const float now =
      glm::distance(players().RobotObject(1)->position(), players().RobotObject(2)->position());
  EXPECT_LT(now, start - 5.0f) << "both programs open with moving forward";
  EXPECT_LT(Core(1).hp + Core(2).hp, 200.0f) << "the planks reach";
}

TEST_F(BattleFlowTest, ASharedRecordGetsItsOwnCopyBeforeTheRuleIsMirrored) {
  DataPlayerPtr same = Level(0);
  same->robotRules = 1;
  // Both slots hold the same pointer. Without a copy, mirroring would write 2 into the opponent's
  // record as well and turn its rule around.
  players().SetSlot(0, same);
  players().SetSlot(1, same);
  players().GameStart();
  ASSERT_TRUE(RunToBegin());
  EXPECT_EQ(players().Slot(1)->robotRules, 1);
  EXPECT_EQ(players().Slot(0)->robotRules, 2);
  EXPECT_NE(players().Slot(0), players().Slot(1));
}

// A damage source that hits "Player2" in the fixed step (before the clock's update) or in the
// update phase (after it, since it was created after the scene).
class LateHit : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<LateHit>&) {}
  void FixedUpdate() override {
    if (inFixedStep) Hit();
  }
  void Update() override {
    if (!inFixedStep) Hit();
  }
  void Hit() {
    // The damage far exceeds the health used here, and disarming afterwards limits it to one hit
    // per arming.
    if (armed) world().Send(*world().Find("Player2"), "TakeDamage", 100000.0f);
    armed = false;
  }
  bool inFixedStep = true;
  bool armed = false;
};
KESTROM_REGISTER_COMPONENT(LateHit);

TEST_F(BattleFlowTest, DeathAndTimeOutInOneFrameGiveOneVerdict) {
  for (const bool deathFirst : {true, false}) {
    SCOPED_TRACE(deathFirst ? "death in the fixed step" : "death after the clock");
    // Leaves the battle of the previous round, so both orders start from a fresh one.
    players().Exit();
    players().GameStart();
    ASSERT_TRUE(RunToBegin());
    // The count runs on across battles, so each round compares with its own starting value.
    const int before = players().verdictCount;
    auto* hit = world().CreateObject("hit").AddComponent<LateHit>();
    hit->inFixedStep = deathFirst;
    Frames(1);  // the hitter starts
    Core(1).hp = 80;
    hit->armed = true;
    Clock().CountDownTime = 0.001f;
    // The extra frames give a second verdict time to show up, if one were issued.
    Frames(3);
    EXPECT_EQ(players().verdictCount, before + 1);
    // The death wins when it comes first; otherwise the clock's verdict stands (rule 0 and
    // Player1's 80 hp against the enemy's full health).
    EXPECT_EQ(players().loser, deathFirst ? "Player2" : "Player1");
    world().Destroy(hit->object());
  }
}

TEST_F(BattleFlowTest, TenthEnemyOfTheDayFightsTheEleventhIsRefused) {
  players().user->EnemyTodayNum = 10;
  players().GameStart();
  EXPECT_TRUE(Shown("UI Root/UI_Battle"));
  EXPECT_TRUE(players().RobotObject(1)->activeSelf());
  // Battle and shell are both left, so that the panel checks below see only what the refused start
  // opens.
  players().Exit();
  Shell().ExitBattle();

  players().user->EnemyTodayNum = 11;
  engine::LogCapture log;
  players().GameStart();
  EXPECT_TRUE(log.Contains("今天已经击败了10名敌人"));
  EXPECT_TRUE(Shown("UI Root/UI_TodayDone"));
  EXPECT_FALSE(Shown("UI Root/UI_Battle"));
  EXPECT_FALSE(players().RobotObject(1)->activeSelf());
}

TEST_F(BattleFlowTest, StartsWithoutAUserOrARobotAreRefusedAndOpenNothing) {
  {
    players().user.reset();
    engine::LogCapture log;
    players().GameStart();
    players().TestStart();
    // One message for each of the two refused starts.
    EXPECT_EQ(log.Count("no player is logged in"), 2);
  }
  players().user = User{};
  players().SetSlot(1, nullptr);
  engine::LogCapture log;
  players().GameStart();
  EXPECT_TRUE(log.Contains("could not be assembled"));
  EXPECT_FALSE(Shown("UI Root/UI_Battle"));
  // Only the opponent's record is missing, yet Player1's robot has to stay hidden too.
  EXPECT_FALSE(players().RobotObject(1)->activeSelf());
  EXPECT_FALSE(players().RobotObject(2)->activeSelf());
}

TEST_F(BattleFlowTest, TestAndFriendlyWinsOpenTheRewardWithoutReward) {
  for (GameType mode : {GameType::Test, GameType::Friendly}) {
    players().Exit();
    StartMode(players(), mode);
    ASSERT_TRUE(RunToBegin());
    Win();
    EXPECT_TRUE(Shown("UI Root/UI_gameover/UI_WinRequestPanel"));
    players().SendWinRequest();
    EXPECT_TRUE(Shown("UI Root/UI_GetReward"));
    EXPECT_TRUE(Shown("UI Root/UI_GetReward/LabelNoGet"));
    EXPECT_FALSE(Shown("UI Root/UI_GetReward/LabelGet"));
  }
}

TEST_F(BattleFlowTest, TheVerdictClearsTheProjectilesOfTheBattle) {
  players().GameStart();
  ASSERT_TRUE(RunToBegin());
  engine::Object& shot = world().CreateObject("shot");
  shot.AddComponent<Bullet>();
  shot.SetTag("Player1Bullet");
  // Taken before the verdict, because shot dangles once the object is destroyed; the handle can
  // still be asked.
  const engine::ObjectHandle handle = shot.handle();
  Win();
  Frames(1);
  EXPECT_FALSE(handle.valid());
}

TEST_F(BattleFlowTest, ClaimedChallengeLossGoesBackToTheFirstRobot) {
  players().challengeRobot = 2;
  players().ChallengeStart();
  ASSERT_TRUE(RunToBegin());
  players().GameOver("Player1");
  players().SendWinRequest();
  // Claiming the loss sends both counters back to 1, also the challengeRobot of 2 set above.
  EXPECT_EQ(players().challengeRobot, 1);
  EXPECT_EQ(players().arenaRobotNum, 1);
}

TEST_F(BattleFlowTest, FirstFightOfATwoRobotReplayAlwaysCountsAsWon) {
  players().arenaRobotNumMax = 2;
  players().arenaRobotNum = 1;
  players().ArenaReplayStart();
  ASSERT_TRUE(RunToBegin());
  players().GameOver("Player1");
  EXPECT_EQ(players().winner, "Player2");
  players().SendWinRequest();
  // The claim itself moves on to robot 2 and starts its fight: the test only waits for the begin
  // and calls no start.
  EXPECT_EQ(players().arenaRobotNum, 2);
  ASSERT_TRUE(RunToBegin());
  players().GameOver("Player1");
  EXPECT_EQ(players().winner, "Player1") << "the second fight's verdict is the real one";
}

TEST_F(BattleFlowTest, ExitHidesAndStripsBothRobotsAtTheirStartPoses) {
  players().GameStart();
  ASSERT_TRUE(RunToBegin());
  // Two seconds of fighting carry the robots away from their start poses, so the position check
  // below has something to prove.
  Frames(100);
  players().Exit();
  Frames(1);
  for (int side : {1, 2}) {
    engine::Object* robot = players().RobotObject(side);
    EXPECT_FALSE(robot->activeSelf());
    const engine::Object* start =
        side == 1 ? players().LoctionPlayer1.get() : players().LoctionPlayer2.get();
    EXPECT_EQ(robot->position(), start->position());
  }
  EXPECT_FALSE(players().CountDownTimer.get()->activeSelf());
}

}  // namespace
}  // namespace kestrom::testing
