/*
 * Checks making a new part from three materials: finding them, preparing an order, sending it and
 * settling it when the reply comes. Preparing works on a copy of the placement, which is held in
 * pendingMake until the reply. Success applies that copy, while failure or a new server placement
 * discards it. Consumed materials shift the positions behind them in the bag lists, so much of the
 * work here is about keeping equipped positions right.
 */
#include <gtest/gtest.h>

#include "BagWorld.h"
#include "engine/core/Log.h"
#include "game/net/MakePartRequest.h"
#include "game/records/RecordCodec.h"
#include "game/shell/UIGetRewardManager.h"
#include "game/shell/UIManager.h"

namespace kestrom {
namespace {

using testing::BagWorld;
using testing::EmptyProgramPlacement;
using Kind = DataItemPlan::ItemType;

DataItemPlan Plan(Kind result, int resultId, Kind k1, int id1, Kind k2, int id2, Kind k3, int id3) {
  DataItemPlan plan;
  plan.resultType = result;
  plan.resultID = resultId;
  plan.materialType_1 = k1;
  plan.materialID_1 = id1;
  plan.materialType_2 = k2;
  plan.materialID_2 = id2;
  plan.materialType_3 = k3;
  plan.materialID_3 = id3;
  return plan;
}

class MakingTest : public ::testing::Test, public BagWorld {
 protected:
  // Body 0, arms 0 and 5, leg 1 and head 0 are equipped. That leaves bodies 1 and 2, arms 1 to 4
  // and leg 0 as possible materials.
  MakingTest() {
    // Plan 0: three different kinds. Plan 1: two arms of one id and a body. Plan 2: a head.
    catalogue->allPlan.Add(Plan(Kind::Back, 3, Kind::Body, 1, Kind::Arm, 2, Kind::Leg, 0));
    catalogue->allPlan.Add(Plan(Kind::Arm, 9, Kind::Arm, 4, Kind::Arm, 4, Kind::Body, 1));
    catalogue->allPlan.Add(Plan(Kind::Head, 6, Kind::Body, 1, Kind::Arm, 2, Kind::Leg, 0));
    bag->BagBody = Items({0, 1, 1});
    bag->BagArm = Items({0, 2, 4, 0, 4, 0});
    bag->BagLeg = Items({0, 0});
    bag->BagHead = Items({0});
    bag->BagBack = Items({0, 0, 0, 0, 0});
    // The third value is the plan's database row, 70 to 72, kept apart from its position so that a
    // mix-up of the two would show.
    bag->BagPlan = {BagItem{0, false, 70, 0}, BagItem{1, false, 71, 0}, BagItem{2, false, 72, 0}};
    DataPlayerBag& p = bag->dataPlayerBag;
    p = EmptyProgramPlacement();
    p.body_bag_id = 0;
    p.left_bag_id = 0;
    p.right_bag_id = 5;
    p.leg_bag_id = 1;
    p.head_bag_id = 0;
    p.back_bag_id = -1;
    p.AI_If_bag_id[0] = 3;
    // The equipped marks are derived from the placement, so this must follow the assignments
    // above.
    bag->InitData();
    // Recognisable contents in the slots show later whether a making emptied them or left them
    // alone.
    for (auto& slot : bag->gearBuild) slot = DataGearBuild{22, "kept", 0, 0, 5, 1, 0, -1};
  }
};

TEST_F(MakingTest, MaterialIsTheHighestUnequippedMatch) {
  // Catalogue id 3 sits at positions 2 and 5. The search gives 5 first, then 2 once 5 is equipped,
  // then -1 when none is free.
  bag->BagBody = Items({7, 0, 3, 0, 0, 3});
  EXPECT_EQ(bag->CheckIfCanMake(Kind::Body, 3), 5);
  bag->BagBody[5].isEquipped = true;
  EXPECT_EQ(bag->CheckIfCanMake(Kind::Body, 3), 2);
  bag->BagBody[2].isEquipped = true;
  EXPECT_EQ(bag->CheckIfCanMake(Kind::Body, 3), -1);
  EXPECT_EQ(bag->CheckIfCanMake(Kind::Body, 8), -1);
  // Kinds that cannot serve as a material give -1 even for id 0, which the body list does contain.
  for (int kind : {5, 6, 9, -1}) {
    EXPECT_EQ(bag->CheckIfCanMake(static_cast<Kind>(kind), 0), -1) << kind;
  }
}

TEST_F(MakingTest, TwoMaterialsOfOneKindAndIdAreTwoItems) {
  // The first arm takes position 4, and the second must skip it and take 2. Without that, one item
  // would pay for two materials.
  EXPECT_EQ(bag->FindMaterials(*catalogue->FindPlan(1)), (std::array<int, 3>{4, 2, 2}));
  bag->BagArm[2].isEquipped = true;  // only one arm of id 4 left to give
  EXPECT_EQ(bag->FindMaterials(*catalogue->FindPlan(1)), (std::array<int, 3>{4, -1, 2}));

  engine::LogCapture log;
  // A caller can still pass the same position twice, so preparing refuses it even though arm 4
  // fits both materials by kind and id.
  EXPECT_FALSE(bag->PrepareMake(4, 4, 2, 1).has_value());
  EXPECT_TRUE(log.Contains("name the same item", engine::LogLevel::Error));
}

TEST_F(MakingTest, OrderNamesTheRowsAndTheResultKind) {
  const auto order = bag->PrepareMake(2, 1, 0, 2);
  ASSERT_TRUE(order.has_value());
  // The order carries database rows, not positions: in this fixture position 2 has row 102,
  // position 1 row 101 and position 0 row 100.
  EXPECT_EQ(order->materialRows, (std::array<int, 3>{102, 101, 100}));
  EXPECT_EQ(order->planRow, 72);
  EXPECT_EQ(order->result.InventoryType, 5);  // a head's wire kind
  EXPECT_EQ(order->result.InventoryID, 6);
  EXPECT_EQ(order->result.ID, 0);
  EXPECT_FALSE(order->result.User.has_value());
  EXPECT_EQ(bag->PrepareMake(2, 1, 0, 0)->result.InventoryType, 6);  // a back module's
}

TEST_F(MakingTest, EquippedPositionsShiftAgainstTheOriginalPositions) {
  // Arms at 0 (left) and 5 (right); the plan consumes arms 4 and 2, in that order. Counting
  // against the original positions the right arm drops by two, whichever material comes first.
  auto order = bag->PrepareMake(4, 2, 2, 1);
  ASSERT_TRUE(order.has_value());
  EXPECT_EQ(order->placement.left_bag_id, 0);
  EXPECT_EQ(order->placement.right_bag_id, 3);
  EXPECT_EQ(order->placement.body_bag_id, 0);
  order = bag->PrepareMake(2, 4, 2, 1);
  // Preparing again gives 3 and not 1, because each call starts from the live placement, where the
  // right arm is still at 5.
  EXPECT_EQ(order->placement.right_bag_id, 3);
  EXPECT_EQ(order->bag, bag->DataToBagDB(order->placement));
  EXPECT_EQ(order->bag.RightArmId, 3);
  EXPECT_EQ(order->bag.program[0].IfId, 3);  // card places never move
}

// Only positions strictly above a consumed one move down. Consuming arm 1 turns 3 into 2 and
// leaves 0, an empty place stays -1, and a position equal to the consumed one does not move.
TEST_F(MakingTest, AdjBagIDMovesOnlyPositionsAboveTheConsumedOnes) {
  DataPlayerBag p = bag->dataPlayerBag;
  p.left_bag_id = 0;
  p.right_bag_id = 3;
  BagManager::AdjBagID(p, Kind::Arm, std::vector<int>{1});
  EXPECT_EQ(p.left_bag_id, 0);
  EXPECT_EQ(p.right_bag_id, 2);
  p.back_bag_id = -1;
  BagManager::AdjBagID(p, Kind::Back, std::vector<int>{4});
  EXPECT_EQ(p.back_bag_id, -1);
  p.leg_bag_id = 2;
  BagManager::AdjBagID(p, Kind::Leg, std::vector<int>{2});
  EXPECT_EQ(p.leg_bag_id, 2);
}

TEST_F(MakingTest, PrepareRefusesPositionsThatDoNotNameFreeMaterials) {
  struct Case {
    const char* what;
    int m1, m2, m3, plan;
  };
  // Each row changes one number of the valid order 2, 1, 0 for plan 0, which names a body, an arm
  // and a leg.
  const Case cases[] = {
      {"no plan there", 2, 1, 0, 3},        {"negative plan", 2, 1, 0, -1},
      {"body beyond the list", 3, 1, 0, 0}, {"equipped body", 0, 1, 0, 0},
      {"wrong catalogue id", 2, 0, 0, 0},   {"negative leg", 2, 1, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(bag->PrepareMake(c.m1, c.m2, c.m3, c.plan).has_value()) << c.what;
  }
  // The bag position is still valid here, so the refusal has to come from the catalogue lookup.
  bag->BagPlan[0].id = 40;  // a plan the catalogue does not have
  EXPECT_FALSE(bag->PrepareMake(2, 1, 0, 0).has_value());
}

// The order is placed in pendingMake directly, so replies can be tested without sending a request.
// The label starts inactive so that showing it is visible.
class MakeReplyTest : public MakingTest {
 protected:
  MakeReplyTest() {
    engine::Object& panelObject = world.CreateObject("MakeItemPanel");
    panel = panelObject.AddComponent<UIGetRewardManager>();
    labelGet = &world.CreateObject("labelGet", &panelObject);
    labelGet->SetActive(false);
    panel->labelGet = labelGet->handle();
    bag->makeItemPanel = panel->handle();
    bag->pendingMake = bag->PrepareMake(4, 2, 2, 1);
  }
  UIGetRewardManager* panel = nullptr;
  engine::Object* labelGet = nullptr;
};

TEST_F(MakeReplyTest, SuccessAppliesTheHeldPlacementShowsThePartAndEmptiesGearBuilds) {
  // Copied first, because finishing empties pendingMake.
  const DataPlayerBag shifted = bag->pendingMake->placement;
  bag->FinishMake(ReturnCode::Success);
  EXPECT_EQ(bag->dataPlayerBag, shifted);
  EXPECT_FALSE(bag->pendingMake.has_value());
  EXPECT_TRUE(labelGet->activeSelf());
  // Saved gear builds hold positions in the same lists, and those shift when materials are
  // consumed, so every slot is emptied on success.
  for (const auto& slot : bag->gearBuild) {
    EXPECT_EQ(slot.ID, 0);
    EXPECT_EQ(slot.Name, "");
  }
}

TEST_F(MakeReplyTest, FailureDropsTheHeldPlacementAndKeepsEverythingElse) {
  const DataPlayerBag before = bag->dataPlayerBag;
  bag->FinishMake(ReturnCode::Failed);
  EXPECT_EQ(bag->dataPlayerBag, before);
  EXPECT_FALSE(bag->pendingMake.has_value());
  EXPECT_FALSE(labelGet->activeSelf());
  EXPECT_EQ(bag->gearBuild[0].ID, 22);
  engine::LogCapture log;
  bag->FinishMake(ReturnCode::Success);  // a reply nobody waits for changes nothing
  EXPECT_EQ(bag->dataPlayerBag, before);
  EXPECT_TRUE(log.Contains("no making is waiting", engine::LogLevel::Warning));
}

TEST_F(MakeReplyTest, ANewPlacementFromTheServerDropsTheHeldOne) {
  // The server's placement equals the current one, yet the held copy still goes, since it was
  // computed from the placement being replaced.
  bag->BagDBToData(bag->DataToBagDB(bag->dataPlayerBag));
  EXPECT_FALSE(bag->pendingMake.has_value());
}

TEST_F(MakingTest, MakingFillsTheRequestAndHoldsNothingWhenItCannotBeSent) {
  auto* request = world.CreateObject("MakePartRequest").AddComponent<MakePartRequest>();
  request->playerManager = players->handle();
  auto* shell = world.CreateObject("UIManager").AddComponent<UIManager>();
  shell->isPeerHasUser = true;
  request->uiManager = shell->handle();
  bag->makePartRequest = request->handle();
  players->user = User{};
  const DataPlayerBag before = bag->dataPlayerBag;
  engine::LogCapture log;
  bag->MakePLan(2, 1, 0, 0);
  // The request is filled before sending is attempted, so its fields can be checked although
  // nothing goes out.
  EXPECT_EQ(request->part1id, 102);
  EXPECT_EQ(request->part2id, 101);
  EXPECT_EQ(request->part3id, 100);
  EXPECT_EQ(request->planid, 70);
  EXPECT_EQ(request->res.InventoryType, 6);
  // Preparing the same order again gives an equal bag because the failed attempt left the
  // placement and marks as they were.
  EXPECT_EQ(request->bag, bag->PrepareMake(2, 1, 0, 0)->bag);
  // Not sent, so no reply will settle it: nothing is held and nothing changed.
  EXPECT_FALSE(bag->pendingMake.has_value());
  EXPECT_EQ(bag->dataPlayerBag, before);
  EXPECT_EQ(bag->gearBuild[0].ID, 22);
  EXPECT_TRUE(log.Contains("not sent", engine::LogLevel::Error));
}

// Just one order can be held at a time. A second one is refused rather than replacing the first,
// whose reply would otherwise apply the wrong placement.
TEST_F(MakingTest, ASecondMakingWaitsForTheFirstReply) {
  bag->pendingMake = bag->PrepareMake(2, 1, 0, 0);
  const auto held = bag->pendingMake->bag;
  engine::LogCapture log;
  bag->MakePLan(2, 1, 0, 2);
  EXPECT_EQ(bag->pendingMake->bag, held);
  EXPECT_TRUE(log.Contains("still waiting", engine::LogLevel::Error));
}

}  // namespace
}  // namespace kestrom
