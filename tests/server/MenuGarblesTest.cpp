#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenusFixture.h"
#include "game/net/ADRequest.h"
#include "game/net/BuyPlanRequest.h"
#include "game/net/EnterChallengeRequest.h"
#include "game/net/EnterFriendRequest.h"
#include "game/net/EnterShopRequest.h"
#include "game/net/FightFriendRequest.h"
#include "game/shell/ShopManager.h"
#include "game/shell/UIFriendManager.h"
#include "server/FriendStore.h"

namespace kestrom::server {
namespace {

using MenuGarblesTest = MenusTest;

// A damaged reply of each kind stores nothing: no record, no list, no robot slot, no screen.
TEST_F(MenuGarblesTest, EachGarbleStoresNothing) {
  ASSERT_TRUE(SignIn("garbled", 100000, 100000, 10));
  ASSERT_EQ(server.game().accounts().Register("friend", "pw"), ReturnCode::Success);
  const int friendId = store.FindByName("friend")->userId;
  FriendStore pairs(store.database());
  ASSERT_TRUE(pairs.AddPair(userId, friendId));
  ASSERT_TRUE(pairs.SetStatusBoth(userId, friendId, 2));
  ASSERT_TRUE(Send(Find<EnterShopRequest>()));
  auto& shop = Find<ShopManager>();
  auto& friends = Find<UIFriendManager>();

  struct Case {
    const char* what;
    OperationCode operation;
    FaultKind kind;
    ParameterCode parameter;
    Request* request;
    std::function<void()> before;
    std::function<void()> check;
  };
  const User user = *players->user;
  const auto plans = shop.planList;
  const Case cases[] = {
      {"a plan list that is not JSON", OperationCode::BuyPlan, FaultKind::BreakJson,
       ParameterCode::ShopPlanList, &Find<BuyPlanRequest>(), [] {},
       [&] {
         EXPECT_EQ(shop.planList, plans);
         EXPECT_EQ(players->user->Gem, user.Gem);
       }},
      {"a challenge robot missing", OperationCode::EnterChallenge, FaultKind::RemoveParameter,
       ParameterCode::ChallengeRobot2, &Find<EnterChallengeRequest>(),
       [&] { players->SetSlot(7, nullptr); },
       [&] {
         EXPECT_FALSE(players->Slot(7));
         EXPECT_FALSE(Shown(shell->UI_Challenge));
       }},
      {"a friend list that is not JSON", OperationCode::EnterFriend, FaultKind::BreakJson,
       ParameterCode::FriendList, &Find<EnterFriendRequest>(), [&] { friends.friendBag.clear(); },
       [&] {
         EXPECT_TRUE(friends.friendBag.empty());
         EXPECT_FALSE(Shown(shell->UI_Friend));
       }},
      {"a friend's robot of the wrong kind", OperationCode::FightFriend,
       FaultKind::MistypeParameter, ParameterCode::RobotEnemy, &Find<FightFriendRequest>(),
       [&] {
         friends.friendID = friendId;
         players->SetSlot(2, nullptr);
       },
       [&] {
         EXPECT_FALSE(players->Slot(2));
         EXPECT_NE(players->gameType, PlayerManager::GameType::Friendly);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    Fault fault;
    fault.kind = c.kind;
    fault.parameter = c.parameter;
    server.faults().Add(c.operation, fault);
    ASSERT_TRUE(Send(*c.request));
    c.check();
  }
  // The advert reply ends the overlay last: a damaged one leaves it to the watchdog, and the
  // reward stays owed.
  shell->lookAD = true;
  Fault fault;
  fault.kind = FaultKind::BreakJson;
  fault.parameter = ParameterCode::User;
  server.faults().Add(OperationCode::AD, fault);
  const int gems = players->user->Gem;
  Find<ADRequest>().DefaultRequest();
  ASSERT_TRUE(SettleUntil([&] { return ArrivalsOf(OperationCode::AD) == 1; }));
  Advance(0.2);
  EXPECT_TRUE(shell->lookAD);
  EXPECT_TRUE(Shown(shell->UI_Loading));
  EXPECT_EQ(players->user->Gem, gems);
  Advance(20.0);
  EXPECT_TRUE(Shown(shell->UI_Reconnect));
}

}  // namespace
}  // namespace kestrom::server
