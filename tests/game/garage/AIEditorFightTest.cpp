/*
 * Checks that editing a program on the board changes a fight only through the record it leaves
 * behind. The first test edits and fights inside one session, then fights the same record in a new
 * session with the same seed, and compares the outcomes. The second goes through the server: it
 * edits, saves, leaves the editor, reads the stored robot and runs it through the command-line
 * battle beside a record changed by hand. Both depend on battles being repeatable, so any
 * difference points to something the editor left over or stored wrongly.
 */
#include <gtest/gtest.h>

#include <string>

#include "AIEditorFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/UIDriver.h"
#include "game/battle/PlayerManager.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/UIItemThen.h"
#include "game/records/BagManager.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"
#include "game/shell/UIManager.h"
#include "support/CliBattle.h"

namespace kestrom::testing {
namespace {

// Shared by both sessions; with different seeds the outcomes could not be compared exactly.
constexpr std::uint64_t kSeed = 11;
// The limit passed to Run. It must be long enough for the battle to end, as the test rejects an
// unfinished one.
constexpr double kLongest = 70.0;

// A program edited on the board fights exactly as the same record does in a scene that never
// showed the editor: the board's live card objects join no robot and leave nothing behind.
TEST(AIEditorFight, AnEditedProgramFightsAsTheSameRecordDoesInAFreshScene) {
  BattleSession edited(KESTROM_DATA_DIR, kSeed);
  std::string why;
  ASSERT_TRUE(edited.ready(&why)) << why;
  User user;
  user.IsInTutorial = false;
  edited.players().user = user;
  engine::World& world = edited.world();
  // Problems the driver reports become test failures with its own text.
  engine::ui::UIDriver ui(world, [](const std::string& f) { ADD_FAILURE() << f; });
  world.FindComponent<UIManager>()->EnterUIAI();
  world.Frame(0.0);
  const std::string board = "UI Root/UI_AI/Board/AISlot/";
  // Flip rule 1 to OR, step its condition's parameter, take out one action and put it back.
  ASSERT_TRUE(ui.Click(board + "AndOr_1"));
  world.Frame(0.0);
  ASSERT_TRUE(ui.Click(board + "IfCard_1_0/Set/Step"));
  world.Frame(0.0);
  // Remembered before the removal, which clears the position from the record. It is the only way
  // to pick the same card's tile in the popup afterwards.
  const int removed =
      ActionPosition(world.FindComponent<BagManager>()->dataPlayerBag.AI_then_bag_id[0], 1);
  ASSERT_TRUE(ui.Click(board + "ThenCard_1_1/Remove"));
  world.Frame(0.0);
  ASSERT_TRUE(ui.Click(board + "Then_1_1"));
  world.Frame(0.0);
  std::string tile;
  for (engine::Object* t : ui.Find("UI Root/UI_AI/PanelAIBag/AIBagView/AIBag")->children()) {
    if (!t->destroyPending() && t->GetComponent<UIItemThen>()->bagID == removed) tile = t->name();
  }
  ASSERT_TRUE(ui.Click("UI Root/UI_AI/PanelAIBag/AIBagView/AIBag/" + tile));
  world.Frame(0.0);
  world.FindComponent<UIManager>()->ExitUIAI();
  world.Frame(0.0);
  // The same bag card must be back in the second action slot, so the net change is the OR switch
  // and the stepped parameter.
  ASSERT_EQ(ActionPosition(world.FindComponent<BagManager>()->dataPlayerBag.AI_then_bag_id[0], 1),
            removed);
  ASSERT_TRUE(edited.players().Slot(PlayerManager::kPlayerSlot)->rules[0].AI_If_slot_type);

  // Copied by value before the battle starts, so the second session receives exactly what the
  // first one started with.
  const DataPlayer record = *edited.players().Slot(PlayerManager::kPlayerSlot);
  const DataPlayerPtr enemy = edited.LevelRobot(2, &why);
  ASSERT_TRUE(enemy) << why;
  ASSERT_TRUE(edited.Start(record, *enemy, user));
  const BattleOutcome afterEditing = edited.Run(kLongest);

  BattleSession fresh(KESTROM_DATA_DIR, kSeed);
  ASSERT_TRUE(fresh.ready(&why)) << why;
  fresh.players().user = user;
  ASSERT_TRUE(fresh.Start(record, *fresh.LevelRobot(2), user));
  const BattleOutcome plain = fresh.Run(kLongest);

  // Two battles cut off at the time limit would agree on the time without showing much, so a real
  // end is required.
  EXPECT_NE(afterEditing.end, BattleEnd::Unfinished);
  EXPECT_EQ(afterEditing.loser, plain.loser);
  EXPECT_DOUBLE_EQ(afterEditing.time, plain.time);
  EXPECT_EQ(afterEditing.player1.hp, plain.player1.hp);
  EXPECT_EQ(afterEditing.player2.hp, plain.player2.hp);
}

TEST_F(AIEditorTest, AProgramEditedOnTheBoardAndStoredFightsAsTheSameRecordDoes) {
  // The robot as stored before any edit; the expected program is built from this copy.
  const auto before = store.LoadRobot(userId);
  ASSERT_TRUE(before);
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(ClickBoard("AndOr_1"));
  ASSERT_TRUE(ClickBoard("IfCard_1_0/Set/Step"));
  ASSERT_TRUE(ClickBoard("ThenCard_1_2/Remove"));
  ASSERT_TRUE(Click(std::string(kEditor) + "Builds/Select1"));
  ASSERT_TRUE(Click(std::string(kEditor) + "Builds/Save"));
  ASSERT_TRUE(Click(std::string(kEditor) + "AIBuildHintPanel/Close"));
  // Leaving the editor sends the edits to the server, and the stored robot may only be read once
  // the loading panel is gone.
  ASSERT_TRUE(Click(std::string(kEditor) + "ButtonExit"));
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  ASSERT_TRUE(Shown(shell->UI_main_menu));
  const auto stored = store.LoadRobot(userId);
  ASSERT_TRUE(stored);
  kestrom::Robot expected = *before;
  // The three clicks repeated by hand: AndOr_1 turns AND into OR, one step adds 10 to the
  // parameter, and removing ThenCard_1_2 empties the action at index 2 while its other fields
  // stay.
  expected.program[0].Iftype = true;
  expected.program[0].Ifp += 10;
  expected.program[0].actions[2].Then.reset();
  EXPECT_EQ(stored->program, expected.program);
  const std::string fought = CliBattleOutput(*stored, "stored.json");
  // Checked first because two runs that both failed could print the same text and pass the
  // comparison below.
  EXPECT_NE(fought.find("\"loser\""), std::string::npos) << fought;
  EXPECT_EQ(fought, CliBattleOutput(expected, "expected.json"));
  // Copied before the editor opens again, so that the comparison is with the rules as they were
  // and not with the live record itself.
  const DataPlayer edited = Robot();
  ASSERT_TRUE(OpenEditor());
  EXPECT_EQ(Robot().rules, edited.rules);
}

}  // namespace
}  // namespace kestrom::testing
