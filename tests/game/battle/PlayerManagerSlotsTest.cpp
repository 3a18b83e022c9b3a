/*
 * Exercises the robot slots a PlayerManager holds, in a bare world with no battle running. The
 * fixture builds the world, the template data and the level designs, and links the manager to
 * those designs; each test then changes slots through server replies, message sends or direct
 * calls. Slots are handed out as shared records, so the tests compare pointers to tell a replaced
 * record from one overwritten in place, and compare contents to tell a changed record from an
 * untouched one. Refused calls must leave the slot's contents alone and write an error to the log.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/LevelDesign.h"
#include "game/battle/PlayerManager.h"

namespace kestrom {
namespace {

// A main scene's worth of robot records: the manager and the level designs over the game's data.
class PlayerManagerSlotsTest : public ::testing::Test {
 protected:
  // No frame is run here, yet the tests find slot 0 and the level list filled. The templates
  // service therefore has to be in the world before the two components that refer to templates are
  // added.
  PlayerManagerSlotsTest() {
    resources =
        &world.AddService<engine::Resources>(world, std::string(KESTROM_DATA_DIR) + "/templates");
    engine::Object& levelsObject = world.CreateObject("LevelDesign");
    levels = levelsObject.AddComponent<LevelDesign>();
    manager = world.CreateObject("PlayerManager").AddComponent<PlayerManager>();
    manager->levelDesign = levelsObject.handle();
  }

  // Fills one condition and one action of the first rule and leaves robotScore alone, so a slot
  // stored from this record is expected to have a score of 0.
  static Robot ServerRobot(int id) {
    Robot robot;
    robot.ID = id;
    robot.Body = "Body_3";
    robot.LeftArm = "ArmGun";
    robot.RightArm = "ArmShield";
    robot.Leg = "Leg_2";
    robot.program[0].If = "IfPart_TimeGreater";
    robot.program[0].actions[0].Then = "ThenPart_OnLeftArm";
    return robot;
  }

  engine::World world;
  engine::Resources* resources = nullptr;
  LevelDesign* levels = nullptr;
  PlayerManager* manager = nullptr;
};

TEST_F(PlayerManagerSlotsTest, TheSceneFillsTheStarterRobotAndTheLevels) {
  const DataPlayerPtr starter = manager->Slot(0);
  ASSERT_TRUE(starter && starter->body_slot_id);
  EXPECT_EQ(starter->body_slot_id->name(), "Body_1");
  EXPECT_EQ(starter->id, 0);
  EXPECT_EQ(levels->levelDesign.size(), 11u);
  // The other slots hold new records; the test slot's id 0 means "no test robot".
  for (int slot = 1; slot < PlayerManager::kRobotSlots; ++slot) {
    ASSERT_TRUE(manager->Slot(slot));
    EXPECT_EQ(*manager->Slot(slot), DataPlayer{}) << slot;
  }
  // Compares the pointers, whereas the loop above compares the records behind them; equal contents
  // alone would not show that the slots are separate.
  EXPECT_NE(manager->Slot(1), manager->Slot(2));  // twelve records, not one shared
}

TEST_F(PlayerManagerSlotsTest, SlotNumbersOutsideTheTwelveAreRefused) {
  engine::LogCapture log;
  // The low 32 bits of 1LL << 40 are zero, so narrowing the number to int before the range check
  // would turn it into slot 0 and overwrite the player's robot.
  for (long long slot : {-1LL, 12LL, 1LL << 40}) {
    EXPECT_EQ(manager->Slot(slot), nullptr);
    EXPECT_FALSE(manager->StoreRobotFromServer(slot, ServerRobot(1)));
  }
  EXPECT_TRUE(log.Contains("no robot slot", engine::LogLevel::Error));
  EXPECT_TRUE(manager->StoreRobotFromServer(11, ServerRobot(4)));
  EXPECT_EQ(manager->Slot(11)->id, 4);
}

TEST_F(PlayerManagerSlotsTest, AReplyReplacesTheSlotAndAnEditorKeepsTheOldRecord) {
  const DataPlayerPtr editing = manager->Slot(0);  // as the garage holds it
  editing->robotScore = 77;                        // an edit in place reaches the slot
  EXPECT_EQ(manager->Slot(0)->robotScore, 77);

  manager->GetDataFromServer(ServerRobot(5));
  EXPECT_NE(manager->Slot(0), editing);
  EXPECT_EQ(manager->Slot(0)->id, 5);
  // The old record stays alive through this pointer, and writing to it must no longer reach the
  // slot.
  editing->robotScore = 1;
  EXPECT_EQ(manager->Slot(0)->robotScore, 0);
  EXPECT_EQ(editing->body_slot_id->name(), "Body_1");

  manager->GetEnemyDataFromServer(ServerRobot(6));
  manager->GetFriendDataFromServer(ServerRobot(7));
  EXPECT_EQ(manager->Slot(1)->id, 6);
  EXPECT_EQ(manager->Slot(2)->id, 7);
}

TEST_F(PlayerManagerSlotsTest, TheTestCopyGivesTheTestSlotThePlayersRobot) {
  manager->GetDataFromServer(ServerRobot(5));
  const DataPlayerPtr testSlot = manager->Slot(3);
  testSlot->robotScore = 9;
  world.Send(manager->object(), "CheatCopyToPlayer4");
  EXPECT_EQ(manager->Slot(3), testSlot);  // overwritten in place
  EXPECT_EQ(testSlot->id, 5);
  // The player's score is 0 after the reply, so a 9 here shows that the copy leaves the test
  // slot's own score in place.
  EXPECT_EQ(testSlot->robotScore, 9);
  EXPECT_EQ(testSlot->left_slot_id->name(), "ArmGun");

  // Placing a card in slot 0 afterwards leaves the copy alone.
  (*manager->Slot(0)->rules[0].AI_then_slot_id)[0] = manager->Slot(0)->body_slot_id;
  // If both records shared one action list, this would read Body_3, the card just written through
  // slot 0.
  EXPECT_EQ((*testSlot->rules[0].AI_then_slot_id)[0]->name(), "ThenPart_OnLeftArm");
}

TEST_F(PlayerManagerSlotsTest, APlayerRobotWithoutAllActionArraysIsNotCopied) {
  // Only the seventh rule lacks its array. The check has to cover the rules before anything is
  // written, or the earlier ones would already have changed the test slot.
  manager->Slot(0)->rules[6].AI_then_slot_id.reset();
  engine::LogCapture log;
  const DataPlayer before = *manager->Slot(3);
  manager->CheatCopyToPlayer4();
  EXPECT_EQ(*manager->Slot(3), before);
  EXPECT_TRUE(log.Contains("nothing copied", engine::LogLevel::Error));
}

TEST_F(PlayerManagerSlotsTest, TheLevelCopyUsesCurrentLevelAndChecksIt) {
  const DataPlayerPtr player = manager->Slot(0);
  const auto head = player->head_slot_id;
  manager->currentLevel = 9;
  world.Send(manager->object(), "CheatCopyLevel");
  EXPECT_EQ(manager->Slot(0), player);
  EXPECT_EQ(player->body_slot_id, levels->levelDesign[9]->body_slot_id);
  EXPECT_EQ(player->head_slot_id, head);

  // With 11 designs the valid indices run from 0 to 10, so these are the nearest values outside on
  // either side.
  for (int bad : {-1, 11}) {
    engine::LogCapture log;
    const DataPlayer unchanged = *player;
    manager->currentLevel = bad;
    manager->CheatCopyLevel();
    EXPECT_EQ(*player, unchanged);
    EXPECT_TRUE(log.Contains("no level design", engine::LogLevel::Error));
  }
  engine::LogCapture log;
  // Level 0 is a valid index, so this refusal can only come from the empty handle.
  manager->levelDesign = {};
  manager->currentLevel = 0;
  manager->CheatCopyLevel();
  EXPECT_TRUE(log.Contains("no level design is set", engine::LogLevel::Error));
}

}  // namespace
}  // namespace kestrom
