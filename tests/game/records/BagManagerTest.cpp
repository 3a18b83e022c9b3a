/*
 * Drives the inventory store through both of its directions: server records loaded into the bag
 * lists and the placement, and the placement and lists turned back into records. A placement holds
 * positions in the bag lists, with -1 for an empty place, and InitData turns those positions into
 * isEquipped marks. The fixture therefore fills small lists of known length, and a test sets
 * positions or rows, makes the call and reads the marks or records back. The last test builds its
 * own scene instead and lets the store load its starter kit from a file.
 */
#include <gtest/gtest.h>

#include "BagWorld.h"
#include "engine/core/Log.h"

namespace kestrom {
namespace {

using testing::BagWorld;
using testing::EmptyProgramPlacement;

class BagManagerTest : public ::testing::Test, public BagWorld {
 protected:
  BagManagerTest() {
    // The list lengths set the limits the tests probe: two bodies, four arms, one leg, three
    // condition cards and four action cards. Items gives the row at position p the row id 100 + p.
    bag->BagBody = Items({0, 1});
    bag->BagArm = Items({0, 0, 1, 2});
    bag->BagLeg = Items({0});
    bag->BagHead = Items({0, 1});
    bag->BagBack = Items({0, 1});
    bag->BagIf = Items({0, 1, 2});
    bag->BagThen = Items({0, 1, 2, 3});
    bag->BagPlan = {BagItem{0, false, 7, 0}};
    bag->dataPlayerBag = EmptyProgramPlacement();
  }
};

// One placement and the positions expected to be marked in each list. The trailing-underscore
// vectors are the expected marks for the placement fields before them.
struct PartCase {
  const char* what;
  int body, left, right, leg, head, back;
  std::vector<int> body_, arm_, leg_, head_, back_;
};

class InitDataPartsTest : public BagManagerTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(InitDataPartsTest, MarksOnlyPositionsThatNameAnItem) {
  const PartCase& c = GetParam();
  DataPlayerBag& p = bag->dataPlayerBag;
  p.body_bag_id = c.body;
  p.left_bag_id = c.left;
  p.right_bag_id = c.right;
  p.leg_bag_id = c.leg;
  p.head_bag_id = c.head;
  p.back_bag_id = c.back;
  bag->InitData();
  EXPECT_EQ(Marked(bag->BagBody), c.body_) << c.what;
  EXPECT_EQ(Marked(bag->BagArm), c.arm_) << c.what;
  EXPECT_EQ(Marked(bag->BagLeg), c.leg_) << c.what;
  EXPECT_EQ(Marked(bag->BagHead), c.head_) << c.what;
  EXPECT_EQ(Marked(bag->BagBack), c.back_) << c.what;
}

// With four arms, position 9 names nothing, so "left beyond the list" marks just the right arm at
// 2. With two bodies, position 2 is the first one outside, which catches a bound that is off by
// one. When both arms name item 3 it is marked once.
INSTANTIATE_TEST_SUITE_P(
    Placements, InitDataPartsTest,
    ::testing::Values(PartCase{"no head, no back", 0, 1, 2, 0, -1, -1, {0}, {1, 2}, {0}, {}, {}},
                      PartCase{"both arms on one item", 1, 3, 3, 0, 1, 0, {1}, {3}, {0}, {1}, {0}},
                      PartCase{"left beyond the list", 0, 9, 2, 0, 0, 0, {0}, {2}, {0}, {0}, {0}},
                      PartCase{"right beyond the list", 0, 2, 9, 0, 0, 0, {0}, {2}, {0}, {0}, {0}},
                      PartCase{"body at the count", 2, 0, 1, 0, -1, -1, {}, {0, 1}, {0}, {}, {}},
                      PartCase{"negative positions", -2, -1, 0, -5, -3, -7, {}, {0}, {}, {}, {}}));

TEST_F(BagManagerTest, CardPositionsOutsideTheListsMarkNothing) {
  DataPlayerBag& p = bag->dataPlayerBag;
  // BagIf has three items, so 3 is the first position outside it. Position 1 comes from this array
  // and 2 from the second one, which shows that both feed the same marks.
  p.AI_If_bag_id = {1, 3, 99, -4, -1, -1, -1, -1};
  p.AI_If1_bag_id = {-1, 2, 3, -1, -1, -1, -1, -1};
  p.AI_then_bag_id[0] = std::vector<int>{0, 4, -2, 1000, -1, -1};
  bag->InitData();
  EXPECT_EQ(Marked(bag->BagIf), (std::vector<int>{1, 2}));
  EXPECT_EQ(Marked(bag->BagThen), (std::vector<int>{0}));
}

TEST_F(BagManagerTest, ActionListsOfAnyLengthMarkEveryEntryAndAbsentListsNone) {
  DataPlayerBag& p = bag->dataPlayerBag;
  // This leaves the action lists absent, not merely filled with -1, so InitData has to cope with a
  // rule that has no list.
  p.AI_then_bag_id = {};
  bag->InitData();
  EXPECT_TRUE(Marked(bag->BagThen).empty());
  p.AI_then_bag_id[2] = std::vector<int>{3};
  // The only real position stands in the eighth place, so a loop fixed at six actions would miss
  // it.
  p.AI_then_bag_id[5] = std::vector<int>{-1, -1, -1, -1, -1, -1, -1, 1};
  bag->InitData();
  EXPECT_EQ(Marked(bag->BagThen), (std::vector<int>{1, 3}));
}

TEST_F(BagManagerTest, InitDataRecomputesMarksAndLeavesPlans) {
  bag->BagHead[1].isEquipped = true;  // marked by hand, not placed
  bag->BagPlan[0].isEquipped = true;
  bag->dataPlayerBag.head_bag_id = 0;
  bag->InitData();
  // Comparing whole items after a second run shows that marking twice changes nothing. The mark
  // put on position 1 by hand is gone, because the marks come from the placement alone.
  const auto once = bag->BagHead;
  bag->InitData();
  EXPECT_EQ(bag->BagHead, once);
  EXPECT_EQ(Marked(bag->BagHead), (std::vector<int>{0}));
  EXPECT_TRUE(bag->BagPlan[0].isEquipped);
}

TEST_F(BagManagerTest, ItemListReloadKeepsServerOrderPerKindAndCountsEveryRow) {
  // The second number of a row is its kind and the third its catalogue id. Row 11 becomes the
  // first body with id 4 and position 0, and its equipped flag is not taken over. Kinds 7, -1 and
  // 10 reach no list checked here, yet the count is still 7.
  const std::vector<InventoryItemDB> rows = {
      {11, 0, 4, true, {}},  {12, 7, 1, false, {}},  {13, 9, 2, false, {}},  {14, 1, 3, false, {}},
      {15, 0, 5, false, {}}, {16, -1, 0, false, {}}, {17, 10, 0, false, {}},
  };
  bag->ListDBToBag(rows);
  EXPECT_EQ(bag->bagListCount, 7);
  EXPECT_EQ(bag->BagBody, (std::vector<BagItem>{{4, false, 11, 0}, {5, false, 15, 1}}));
  EXPECT_EQ(bag->BagArm, (std::vector<BagItem>{{3, false, 14, 0}}));
  EXPECT_EQ(bag->BagPlan, (std::vector<BagItem>{{2, false, 13, 0}}));
  EXPECT_TRUE(bag->BagIf.empty());
  EXPECT_TRUE(bag->BagHead.empty());

  // An empty reply has to clear what the previous reply filled, or items the server no longer
  // lists would remain.
  bag->ListDBToBag({});
  EXPECT_EQ(bag->bagListCount, 0);
  EXPECT_TRUE(bag->BagBody.empty() && bag->BagArm.empty() && bag->BagPlan.empty());
}

TEST_F(BagManagerTest, BagWithEmptyActionsLoadsAsSixEmptyPlacesPerRule) {
  Bag server;
  for (auto& rule : server.program) rule.ThenId.fill(-1);
  bag->BagDBToData(server);
  for (const auto& actions : bag->dataPlayerBag.AI_then_bag_id) {
    EXPECT_EQ(actions, std::vector<int>(6, -1));
  }
}

TEST_F(BagManagerTest, SendingTakesSixActionsPerRuleAndEmptyForMissingOnes) {
  DataPlayerBag p = EmptyProgramPlacement();
  p.AI_then_bag_id[2] = std::vector<int>{4, 5};
  // Eight actions are cut to the first six, while the two of rule 2 are padded with -1. The record
  // has a fixed array of six.
  p.AI_then_bag_id[3] = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
  p.AI_then_bag_id[4].reset();  // a placement that never had its lists
  const Bag sent = bag->DataToBagDB(p);
  EXPECT_EQ(sent.program[2].ThenId, (std::array<int, 6>{4, 5, -1, -1, -1, -1}));
  EXPECT_EQ(sent.program[3].ThenId, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(sent.program[4].ThenId, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
  EXPECT_FALSE(sent.User.has_value());
}

TEST_F(BagManagerTest, LoadingThenSendingGivesTheSameBag) {
  Bag server;
  server.ID = 31;
  server.BodyId = 1;
  server.LeftArmId = 2;
  server.RightArmId = 3;
  server.HeadId = -1;
  server.BackId = 1;
  server.LegId = 0;
  for (int n = 0; n < kRulesPerProgram; ++n) {
    // The values vary by rule so that swapped rules or fields show up. Rule 4, for example,
    // becomes {4, 2, false, {4, -1, 2, -1, 3, 0}}. The -1 entries between real actions must keep
    // their places on the way through.
    server.program[n] = BagRule{n, n % 2 ? -1 : 2, n % 3 == 0, {n, -1, 2, -1, 3, n % 4}};
  }
  bag->BagDBToData(server);
  EXPECT_EQ(bag->DataToBagDB(bag->dataPlayerBag), server);
}

TEST_F(BagManagerTest, ItemListSentInKindOrderWithoutPlansOrRowIds) {
  bag->BagBody = Items({4});
  bag->BagArm = Items({1, 2});
  bag->BagLeg = {};
  bag->BagHead = Items({6});
  bag->BagBack = Items({7});
  bag->BagIf = Items({8});
  bag->BagThen = Items({9});
  bag->BagArm[0].isEquipped = true;
  const auto rows = bag->BagToListDB();
  std::vector<std::pair<int, int>> kindAndId;
  for (const auto& row : rows) {
    kindAndId.emplace_back(row.InventoryType, row.InventoryID);
    // Items gave these rows ids from 100 upwards and one arm was marked equipped. Neither may
    // reach the sent rows.
    EXPECT_EQ(row.ID, 0);
    EXPECT_FALSE(row.IsEquipped);
  }
  // The order is by list and not by code: head and back, codes 5 and 6, come before the cards with
  // codes 3 and 4. The fixture's plan does not appear.
  EXPECT_EQ(kindAndId, (std::vector<std::pair<int, int>>{
                           {0, 4}, {1, 1}, {1, 2}, {5, 6}, {6, 7}, {3, 8}, {4, 9}}));
}

TEST_F(BagManagerTest, ReplyWithFewerProgramsEmptiesTheSlotsItDoesNotReach) {
  for (auto& slot : bag->aiBuild) {
    slot.ID = -1;  // saved here, waiting to be sent
    slot.Name = "old";
  }
  AIBuild first;
  first.ID = 40;
  first.Name = "rush";
  AIBuild second;
  second.ID = 41;
  bag->StoreAIBuilds(std::vector<AIBuild>{first, second});
  EXPECT_EQ(bag->aiBuild[0], BagManager::AiBuildToDataAIbuild(first));
  EXPECT_EQ(bag->aiBuild[1].ID, 41);
  // The first two slots were overwritten by the reply. The others must lose both the -1 id and the
  // old name, or a stale build would still look as if it were waiting to be sent.
  for (std::size_t i = 2; i < bag->aiBuild.size(); ++i) {
    EXPECT_EQ(bag->aiBuild[i].ID, 0);
    EXPECT_EQ(bag->aiBuild[i].Name, "");
  }
}

TEST_F(BagManagerTest, ReplyWithMoreBuildsThanSlotsFillsTheSlotsAndDropsTheRest) {
  std::vector<GearBuild> received(7);
  for (std::size_t i = 0; i < received.size(); ++i) received[i].ID = static_cast<int>(i) + 1;
  engine::LogCapture log;
  bag->StoreGearBuilds(received);
  ASSERT_EQ(bag->gearBuild.size(), 5u);
  EXPECT_EQ(bag->gearBuild[4].ID, 5);
  EXPECT_TRUE(log.Contains("dropped", engine::LogLevel::Warning));

  // A shorter reply after a full one: slot 1 held id 2 and must fall back to 0.
  std::vector<GearBuild> one(1);
  one[0].ID = 9;
  bag->StoreGearBuilds(one);
  EXPECT_EQ(bag->gearBuild[0].ID, 9);
  EXPECT_EQ(bag->gearBuild[1].ID, 0);
}

TEST_F(BagManagerTest, StarterKitComesFromTheDataFile) {
  engine::World scene;
  scene.AddService<engine::Resources>(scene, std::string(KESTROM_DATA_DIR) + "/templates");
  engine::Object& holder = scene.CreateObject("BagManager");
  const engine::ComponentInfo& info = *engine::ComponentRegistry::Instance().InfoFor<BagManager>();
  // The component is added without running its creation, so that starterBag can be set before
  // RunCreation needs it.
  auto* store = static_cast<BagManager*>(holder.AddComponentDeferred(info));
  store->starterBag = "starter_bag.json";
  engine::LogCapture log;
  scene.RunCreation(holder);
  EXPECT_FALSE(log.Contains("", engine::LogLevel::Error));
  EXPECT_FALSE(store->BagBody.empty());
  for (const auto& actions : store->dataPlayerBag.AI_then_bag_id) EXPECT_TRUE(actions.has_value());
  scene.Frame(0.02);  // the start marks what the kit equips
  EXPECT_EQ(Marked(store->BagBody), std::vector<int>{store->dataPlayerBag.body_bag_id});
}

}  // namespace
}  // namespace kestrom
