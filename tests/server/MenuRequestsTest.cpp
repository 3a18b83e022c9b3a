#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "SendsColumn.h"
#include "game/net/ADRequest.h"
#include "game/net/AcceptFriendRequest.h"
#include "game/net/AddFriendRequest.h"
#include "game/net/AddRobotRequest.h"
#include "game/net/ArenaCreateRequest.h"
#include "game/net/ArenaEnterRequest.h"
#include "game/net/ArenaFightRequest.h"
#include "game/net/ArenaGetRequest.h"
#include "game/net/ArenaReplayRequest.h"
#include "game/net/ArenaUploadRequest.h"
#include "game/net/BuyAIPartRequest.h"
#include "game/net/BuyAllAIPartRequest.h"
#include "game/net/BuyPartRequest.h"
#include "game/net/BuyPlanRequest.h"
#include "game/net/ChangeFriendNameRequest.h"
#include "game/net/CopyRobotToDBRequest.h"
#include "game/net/DeleteFriendRequest.h"
#include "game/net/DeleteUserRequest.h"
#include "game/net/EnterChallengeRequest.h"
#include "game/net/EnterFriendRequest.h"
#include "game/net/EnterHandbookRequest.h"
#include "game/net/EnterShopRequest.h"
#include "game/net/ExitShopRequest.h"
#include "game/net/FightFriendRequest.h"
#include "game/net/RefreshShopRequest.h"
#include "game/net/ResetRobotRequest.h"
#include "game/net/UpdateBasicRobotRequest.h"

namespace kestrom::server {
namespace {

using MenuRequestsTest = MenusTest;

// Every request object of the menus, as the main scene holds it: whether the signed-in guard
// holds it back, and what its screen fills in before it sends.
struct Entry {
  Request* request;
  bool guarded;
  std::function<void()> fill;
};

template <typename T>
Request* Of(engine::World& world) {
  return world.FindComponent<T>();
}

std::vector<Entry> Entries(MenusTest& test, engine::World& world) {
  auto typeId = [&test, &world] {
    auto* add = world.FindComponent<AddFriendRequest>();
    test.TypeText(add->idInput, "12345");
  };
  // The fight request sits on the arena screen, which registers it when it first opens.
  auto arenaOpen = [&test] { test.OpenArena(); };
  return {
      {Of<EnterShopRequest>(world), true, [] {}},
      {Of<RefreshShopRequest>(world), true, [] {}},
      {Of<BuyPartRequest>(world), true, [] {}},
      {Of<BuyAIPartRequest>(world), true, [] {}},
      {Of<BuyAllAIPartRequest>(world), true, [] {}},
      {Of<BuyPlanRequest>(world), true, [] {}},
      {Of<ExitShopRequest>(world), true, [] {}},
      {Of<EnterHandbookRequest>(world), true, [] {}},
      {Of<ArenaCreateRequest>(world), true, [] {}},
      {Of<ArenaEnterRequest>(world), true, [] {}},
      {Of<ArenaUploadRequest>(world), true, [] {}},
      {Of<ArenaFightRequest>(world), true, arenaOpen},
      {Of<ArenaGetRequest>(world), true, [] {}},
      {Of<ArenaReplayRequest>(world), true, [] {}},
      {Of<EnterChallengeRequest>(world), true, [] {}},
      {Of<EnterFriendRequest>(world), true, [] {}},
      {Of<AddFriendRequest>(world), true, typeId},
      {Of<AcceptFriendRequest>(world), true, [] {}},
      {Of<DeleteFriendRequest>(world), true, [] {}},
      {Of<ChangeFriendNameRequest>(world), true, [] {}},
      {Of<FightFriendRequest>(world), true, [] {}},
      {Of<ADRequest>(world), true, [] {}},
      {Of<AddRobotRequest>(world), false, [] {}},
      {Of<UpdateBasicRobotRequest>(world), false, [] {}},
      {Of<CopyRobotToDBRequest>(world), false, [] {}},
      {Of<ResetRobotRequest>(world), false, [] {}},
      // Last: it deletes the account.
      {Of<DeleteUserRequest>(world), true, [] {}},
  };
}

TEST_F(MenuRequestsTest, SignedOutTheGuardedOnesSendNothingAndTheDeveloperOnesStillGo) {
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  // The value guards pass, so only the signed-in guard holds a request back.
  players->user = User{};
  players->user->Gold = 100000;
  players->user->RefreshTimes = 10;
  const auto entries = Entries(*this, *world);
  EXPECT_EQ(entries.size(), 27u);
  for (const Entry& e : entries) {
    ASSERT_TRUE(e.request);
    SCOPED_TRACE(e.request->typeName());
    e.fill();
    if (e.guarded) {
      EXPECT_TRUE(SendsNothing(*e.request));
    } else {
      EXPECT_TRUE(Send(*e.request));
    }
  }
}

TEST_F(MenuRequestsTest, EachSendsItsColumnInItsKinds) {
  ASSERT_TRUE(SignIn("sender", 100000, 100000, 10));
  for (const Entry& e : Entries(*this, *world)) {
    ASSERT_TRUE(e.request);
    SCOPED_TRACE(e.request->typeName());
    e.fill();
    ASSERT_TRUE(Send(*e.request));
    EXPECT_EQ(LastArrival().operationCode, e.request->OpCode);
    ExpectSendsItsColumn(LastArrival());
    if (FindOperation(*e.request->Operation())->sends.contains(ParameterCode::UserID)) {
      EXPECT_EQ(SentInt(ParameterCode::UserID), userId);
    }
    shell->ExitUIArena();
    shell->ExitUIChallenge();
    shell->ExitFriendUI();
    shell->ExitUIHandbook();
  }
}

}  // namespace
}  // namespace kestrom::server
