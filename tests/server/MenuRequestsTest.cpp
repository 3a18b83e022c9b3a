#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "SendsColumn.h"
#include "game/net/BuyAIPartRequest.h"
#include "game/net/BuyAllAIPartRequest.h"
#include "game/net/BuyPartRequest.h"
#include "game/net/BuyPlanRequest.h"
#include "game/net/EnterHandbookRequest.h"
#include "game/net/EnterShopRequest.h"
#include "game/net/ExitShopRequest.h"
#include "game/net/RefreshShopRequest.h"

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

std::vector<Entry> Entries(engine::World& world) {
  return {
      {Of<EnterShopRequest>(world), true, [] {}},    {Of<RefreshShopRequest>(world), true, [] {}},
      {Of<BuyPartRequest>(world), true, [] {}},      {Of<BuyAIPartRequest>(world), true, [] {}},
      {Of<BuyAllAIPartRequest>(world), true, [] {}}, {Of<BuyPlanRequest>(world), true, [] {}},
      {Of<ExitShopRequest>(world), true, [] {}},     {Of<EnterHandbookRequest>(world), true, [] {}},
  };
}

TEST_F(MenuRequestsTest, SignedOutTheGuardedOnesSendNothingAndShowNoOverlay) {
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  for (const Entry& e : Entries(*world)) {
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
  for (const Entry& e : Entries(*world)) {
    ASSERT_TRUE(e.request);
    SCOPED_TRACE(e.request->typeName());
    e.fill();
    ASSERT_TRUE(Send(*e.request));
    EXPECT_EQ(LastArrival().operationCode, e.request->OpCode);
    ExpectSendsItsColumn(LastArrival());
    if (FindOperation(*e.request->Operation())->sends.contains(ParameterCode::UserID)) {
      EXPECT_EQ(SentInt(ParameterCode::UserID), userId);
    }
  }
}

}  // namespace
}  // namespace kestrom::server
