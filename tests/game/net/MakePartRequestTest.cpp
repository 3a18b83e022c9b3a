/*
 * Checks the request that makes a part, from packing to reply, on a bare world with no server
 * link. Pack turns the fields into coded parameters, DefaultRequest sends them only when every
 * precondition holds, and ApplyReply puts the returned items into the inventory store and settles
 * the placement held in pendingMake. The request reaches the other components through handles,
 * which a test can clear to play a missing one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/MakePartRequest.h"
#include "game/records/BagManager.h"
#include "game/records/RecordCodec.h"
#include "game/shell/UIManager.h"

namespace kestrom {
namespace {

class MakePartRequestTest : public ::testing::Test {
 protected:
  MakePartRequestTest() {
    // The four components sit on separate objects, so the request finds the others only through
    // the handles set below.
    request = world.CreateObject("MakePartRequest").AddComponent<MakePartRequest>();
    players = world.CreateObject("PlayerManager").AddComponent<PlayerManager>();
    store = world.CreateObject("BagManager").AddComponent<BagManager>();
    shell = world.CreateObject("UIManager").AddComponent<UIManager>();
    shell->isPeerHasUser = true;
    request->uiManager = shell->handle();
    request->playerManager = players->handle();
    request->bagManager = store->handle();
    request->part1id = 11;
    request->part2id = 12;
    request->part3id = 0;
    request->planid = 40;
    request->res.InventoryType = 5;
    request->res.InventoryID = 3;
    request->bag.BodyId = 2;
  }

  engine::World world;
  MakePartRequest* request = nullptr;
  PlayerManager* players = nullptr;
  BagManager* store = nullptr;
  UIManager* shell = nullptr;
};

TEST_F(MakePartRequestTest, PacksIntegersPlainAndRecordsAsJsonAndLogsTheParts) {
  engine::LogCapture log;
  const auto packed = request->Pack(77);
  auto key = [](ParameterCode code) { return static_cast<std::uint8_t>(code); };
  // Seven entries: the bag, three part ids, the plan id, the result item and the user id.
  EXPECT_EQ(packed.size(), 7u);
  EXPECT_EQ(packed.GetString(key(ParameterCode::Bag)), WriteRecord(request->bag));
  EXPECT_EQ(packed.GetInt(key(ParameterCode::MakePartID1)), 11);
  EXPECT_EQ(packed.GetInt(key(ParameterCode::MakePartID2)), 12);
  EXPECT_EQ(packed.GetInt(key(ParameterCode::MakePartID3)), 0);
  EXPECT_EQ(packed.GetInt(key(ParameterCode::MakePlanID)), 40);
  EXPECT_EQ(packed.GetString(key(ParameterCode::MakeRes)), WriteRecord(request->res));
  EXPECT_EQ(packed.GetInt(key(ParameterCode::UserID)), 77);
  // Reading the string back shows that it parses as an item record, beyond matching the writer's
  // output.
  EXPECT_TRUE(
      ReadRecord<InventoryItemDB>(std::string(*packed.GetString(key(ParameterCode::MakeRes))))
          .ok());
  EXPECT_TRUE(log.Contains("part1:11"));
  EXPECT_TRUE(log.Contains("part2:12"));
  EXPECT_TRUE(log.Contains("part3:0"));
}

TEST_F(MakePartRequestTest, NothingGoesOutSignedOutWithoutAUserOrWithoutAServerLink) {
  engine::LogCapture log;
  shell->isPeerHasUser = false;
  // A user is present here, so the cleared flag alone has to stop the request.
  players->user = User{};
  request->DefaultRequest();
  EXPECT_FALSE(request->lastSent);
  EXPECT_TRUE(log.Entries().empty());  // signed out: quietly nothing

  shell->isPeerHasUser = true;
  players->user.reset();
  request->DefaultRequest();
  EXPECT_FALSE(request->lastSent);
  EXPECT_TRUE(log.Contains("no signed-in user", engine::LogLevel::Error));
  // Pack logs the part ids, so their absence shows that the request stopped before packing.
  EXPECT_FALSE(log.Contains("part1:"));

  players->user = User{};
  // Flag and user are now in place, which leaves the missing server link as the only reason to
  // stop.
  players->user->ID = 5;
  log.Clear();
  request->DefaultRequest();
  EXPECT_FALSE(request->lastSent);
  EXPECT_TRUE(log.Contains("no server link", engine::LogLevel::Error));
}

TEST_F(MakePartRequestTest, ReplyReloadsTheItemsSettlesTheHeldPlacementAndMarks) {
  // The right arm is the card at position 2. Once the card at position 1 is used up, the list
  // closes the gap and the same card moves to position 1.
  store->BagArm = {BagItem{0, false, 1, 0}, BagItem{4, false, 2, 1}, BagItem{0, false, 3, 2}};
  store->dataPlayerBag.right_bag_id = 2;
  MakeOrder order;
  order.placement = store->dataPlayerBag;
  order.placement.right_bag_id = 1;  // the arm at 1 was consumed
  store->pendingMake = order;
  // The items with ids 1 and 3 remain; id 2, the consumed arm, is gone.
  const std::vector<InventoryItemDB> items = {{1, 1, 0, false, {}}, {3, 1, 0, false, {}}};
  ASSERT_TRUE(request->ApplyReply(ReturnCode::Success, items));
  EXPECT_EQ(store->BagArm.size(), 2u);
  EXPECT_EQ(store->dataPlayerBag.right_bag_id, 1);
  // The mark follows the settled position, so it lands on the card with id 3.
  EXPECT_TRUE(store->BagArm[1].isEquipped);
  // The held order is cleared once settled, so a later reply cannot apply it again.
  EXPECT_FALSE(store->pendingMake.has_value());

  // An empty handle stands for a missing store: the reply is refused with an error even though the
  // server reported success.
  request->bagManager = {};
  engine::LogCapture log;
  EXPECT_FALSE(request->ApplyReply(ReturnCode::Success, items));
  EXPECT_TRUE(log.Contains("no inventory store", engine::LogLevel::Error));
}

}  // namespace
}  // namespace kestrom
