/*
 * Runs the battle clock against a PlayerManager and checks the text it shows, when time is up and
 * whom the flow then names as loser. The clock and the flow hold handles to each other: the clock
 * passes the time-out on, and the verdict hides the clock's object. Tests set the mode or the
 * opponent's rule where it matters, start the clock, then step the world in frames of 0.02 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UILabel.h"
#include "game/battle/PlayerManager.h"
#include "game/shell/UICountDownTime.h"

namespace kestrom::testing {
namespace {

// The battle clock and the battle flow it hands the time-out to, without robots: a time-out
// judged by health then falls to "Player1", as a tie does.
class UICountDownTimeTest : public ::testing::Test {
 protected:
  UICountDownTimeTest() {
    world.AddService<engine::Resources>(world, KESTROM_DATA_DIR "/templates");
    engine::Object& managerObject = world.CreateObject("PlayerManager");
    flow = managerObject.AddComponent<PlayerManager>();
    engine::Object& clockObject = world.CreateObject("CountDownTime");
    label = world.CreateObject("Label", &clockObject).AddComponent<engine::ui::UILabel>();
    clock = clockObject.AddComponent<UICountDownTime>();
    clock->label_time = label->object().handle();
    clock->playerManager = managerObject.handle();
    flow->CountDownTimer = clockObject.handle();
    flow->gameType = PlayerManager::GameType::Normal;
  }

  void Opponent(int rule) { flow->Slot(1)->robotRules = rule; }
  // Frames of 0.02 s until a verdict (or the limit); the number of frames run.
  int RunToVerdict(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      world.Frame(0.02);
      // An empty loser means that no verdict has been given yet.
      if (!flow->loser.empty()) return frame;
    }
    // One more than the limit means no verdict came, which a caller can tell from a verdict in the
    // last frame.
    return limit + 1;
  }

  engine::World world;
  PlayerManager* flow = nullptr;
  UICountDownTime* clock = nullptr;
  engine::ui::UILabel* label = nullptr;
};

TEST_F(UICountDownTimeTest, ShowsTheElapsedWholeSecondsAndJudgesWhenTimeIsUp) {
  Opponent(1);
  clock->ResetTime();
  clock->StartTime();
  world.Frame(0.02);
  EXPECT_EQ(label->text(), "0");
  // The readings fit 60 less the time left, cut to whole seconds: a full 60 gives 0, and 59.98
  // gives 60 - 59 = 1.
  world.Frame(0.02);
  EXPECT_EQ(label->text(), "1") << "a second has begun as soon as any time passed";

  // The two frames already run are added back, as RunToVerdict counts from its own start: 2998 + 2
  // = 3000.
  const int frames = RunToVerdict(4000) + 2;
  EXPECT_EQ(frames, 3000) << "60 s of 0.02 s frames";
  EXPECT_EQ(label->text(), "60") << "the verdict frame shows the time before its subtraction";
  EXPECT_LE(clock->CountDownTime, 0.0f);
  EXPECT_EQ(flow->loser, "Player2") << "an invincible opponent loses at time-out";
  EXPECT_FALSE(clock->object().activeSelf()) << "the verdict hides the clock";
}

struct VerdictCase {
  PlayerManager::GameType mode;
  int rule;
  const char* loser;
};

class UICountDownTimeVerdict : public UICountDownTimeTest,
                               public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(UICountDownTimeVerdict, FollowsTheOpponentsRule) {
  const VerdictCase& c = GetParam();
  flow->gameType = c.mode;
  // Every slot gets the rule, so the Test mode row shows that mode ignoring rule 1 in whichever
  // slot it looks.
  for (int slot = 0; slot < PlayerManager::kRobotSlots; ++slot)
    flow->Slot(slot)->robotRules = c.rule;
  // Less than one frame of 0.02 s, so a single step runs the time out.
  clock->CountDownTime = 0.01f;
  clock->StartTime();
  world.Frame(0.02);
  EXPECT_EQ(flow->loser, c.loser);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, UICountDownTimeVerdict,
    ::testing::Values(VerdictCase{PlayerManager::GameType::Normal, 0, "Player1"},
                      VerdictCase{PlayerManager::GameType::Normal, 1, "Player2"},
                      VerdictCase{PlayerManager::GameType::Normal, 2, "Player1"},
                      VerdictCase{PlayerManager::GameType::Friendly, 1, "Player2"},
                      VerdictCase{PlayerManager::GameType::Challenge, 1, "Player2"},
                      VerdictCase{PlayerManager::GameType::Test, 1, "Player1"},
                      // An unknown rule is read as the normal one, so the battle still ends.
                      VerdictCase{PlayerManager::GameType::Normal, 7, "Player1"}));

TEST_F(UICountDownTimeTest, AnUnknownModeGivesNoVerdictAndTheClockRunsOn) {
  flow->gameType = static_cast<PlayerManager::GameType>(9);
  clock->CountDownTime = 0.01f;
  clock->StartTime();
  for (int i = 0; i < 100; ++i) world.Frame(0.02);
  EXPECT_TRUE(flow->loser.empty());
  // The last frame starts after 99 subtractions with 0.01 - 1.98 = -1.97 s left; cut to -1, that
  // shows 60 + 1.
  EXPECT_EQ(label->text(), "61");
}

TEST_F(UICountDownTimeTest, RunsOnGameTimeSoBattleSpeedThreeEndsItInTwentySeconds) {
  Opponent(1);
  world.time().SetTimeScale(3.0f);
  clock->StartTime();
  // Each frame takes 0.06 s of game time, so 60 s need 1000; the tolerance of one frame covers
  // float rounding in the sum.
  EXPECT_NEAR(RunToVerdict(4000), 1000, 1);
}

TEST_F(UICountDownTimeTest, ResetStopsTheClockAtSixtySeconds) {
  clock->StartTime();
  for (int i = 0; i < 50; ++i) world.Frame(0.02);
  clock->ResetTime();
  // A clock still running would lose about a second here, so 60 proves that the reset stopped it.
  for (int i = 0; i < 50; ++i) world.Frame(0.02);
  EXPECT_EQ(clock->CountDownTime, 60.0f);
  EXPECT_FALSE(clock->isBegin);
}

}  // namespace
}  // namespace kestrom::testing
