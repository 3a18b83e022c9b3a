#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ServerFixture.h"
#include "game/records/RecordCodec.h"
#include "server/GameServer.h"
#include "server/ShopStore.h"

namespace kestrom::server {
namespace {

std::uint8_t Key(ParameterCode code) {
  return static_cast<std::uint8_t>(code);
}

// The menus' operations straight on the game server: a refusal answers Failed and changes
// nothing a later reply could show.
class MenuRefusalsTest : public ::testing::Test {
 protected:
  MenuRefusalsTest()
      : store(":memory:"), game(store, TestGameData(), TestSettings(), manual.Clock()) {}

  Reply Call(ConnectionId connection, OperationCode code, ParameterDictionary p = {}) {
    return game.Handle(connection, static_cast<std::uint8_t>(code), p);
  }

  int SignIn(ConnectionId connection, const std::string& name, int gold, int gems) {
    EXPECT_EQ(game.accounts().Register(name, "pw"), ReturnCode::Success);
    ParameterDictionary login;
    login.Add(Key(ParameterCode::Username), name);
    login.Add(Key(ParameterCode::Password), std::string("pw"));
    login.Add(Key(ParameterCode::Version), 0.5f);
    EXPECT_EQ(Call(connection, OperationCode::Login, login).code, ReturnCode::Success);
    const int id = game.SessionUser(connection).value_or(0);
    SetMoney(id, gold, gems);
    return id;
  }

  void SetMoney(int id, int gold, int gems) {
    auto user = store.LoadUser(id);
    ASSERT_TRUE(user);
    user->Gold = gold;
    user->Gem = gems;
    ASSERT_TRUE(store.SaveUser(*user));
  }

  ParameterDictionary WithUser(int id) {
    ParameterDictionary p;
    p.Add(Key(ParameterCode::UserID), std::int32_t{id});
    return p;
  }

  static ParameterDictionary Int(ParameterDictionary p, ParameterCode code, int value) {
    p.Add(Key(code), std::int32_t{value});
    return p;
  }

  // What a refusal must leave as it was.
  struct Snapshot {
    User user;
    std::size_t items = 0;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
  };
  Snapshot Take(int id) {
    return {store.LoadUser(id).value_or(User{}), store.LoadItems(id).size()};
  }

  ManualClock manual;
  AccountStore store;
  GameServer game;
};

TEST_F(MenuRefusalsTest, RefusedPurchasesChangeNothing) {
  const int id = SignIn(1, "buyer", 0, 0);
  ASSERT_EQ(Call(1, OperationCode::EnterShop, WithUser(id)).code, ReturnCode::Success);
  const ShopRules& rules = TestGameData().service.shop;
  ShopStore shop(store.database());
  const auto plans = shop.LoadOffer(id, OfferKind::Plan);
  const auto cards = shop.LoadOffer(id, OfferKind::Card);
  ASSERT_FALSE(plans.empty());
  ASSERT_FALSE(cards.empty());

  struct Case {
    const char* what;
    OperationCode code;
    ParameterDictionary parameters;
    std::function<void()> arrange;
  };
  const int partPrice = rules.parts[0].price;
  std::vector<Case> cases = {
      {"a gold short", kBuyPartOperation, Int(WithUser(id), ParameterCode::BuyPartID, 0),
       [&] { SetMoney(id, partPrice - 1, 100000); }},
      {"past the part list", kBuyPartOperation,
       Int(WithUser(id), ParameterCode::BuyPartID, static_cast<int>(rules.parts.size())),
       [&] { SetMoney(id, 100000, 100000); }},
      {"a negative position", OperationCode::BuyAllAIPart, Int({}, ParameterCode::BuyAIPartID, -1),
       [] {}},
      {"past the card offer", OperationCode::BuyAIPart,
       Int({}, ParameterCode::BuyAIPartID, static_cast<int>(cards.size())), [] {}},
      {"gems short for a plan", OperationCode::BuyPlan, Int({}, ParameterCode::BuyPlanID, 0),
       [&] { SetMoney(id, 100000, plans[0].price - 1); }},
      {"a sold plan", OperationCode::BuyPlan, Int({}, ParameterCode::BuyPlanID, 0),
       [&] {
         SetMoney(id, 100000, 100000);
         ASSERT_TRUE(shop.MarkSold(plans[0].id));
       }},
      {"gems short for a refresh", OperationCode::RefreshShop, WithUser(id),
       [&] { SetMoney(id, 100000, rules.refreshGems - 1); }},
      {"a full bag", OperationCode::BuyAllAIPart, Int({}, ParameterCode::BuyAIPartID, 0),
       [&] {
         SetMoney(id, 100000, 100000);
         while (store.LoadItems(id).size() < 400) ASSERT_TRUE(shop.AddItem(id, 0, 0));
       }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    const Snapshot before = Take(id);
    const Reply reply = Call(1, c.code, c.parameters);
    EXPECT_EQ(reply.code, ReturnCode::Failed);
    EXPECT_TRUE(reply.parameters.empty());
    EXPECT_EQ(Take(id), before);
  }
}

TEST_F(MenuRefusalsTest, RepliesReadWhateverTheCodeCarryTheirParametersOnARefusal) {
  // Signed out, nothing runs; a signed-in leave-shop always carries the bag.
  EXPECT_TRUE(Call(1, OperationCode::ExitShop).parameters.empty());
  SignIn(1, "buyer", 0, 0);
  const Reply exit = Call(1, OperationCode::ExitShop);
  EXPECT_TRUE(exit.parameters.Contains(Key(ParameterCode::Bag)));
  EXPECT_TRUE(exit.parameters.Contains(Key(ParameterCode::ItemList)));
  EXPECT_TRUE(
      Call(1, OperationCode::EnterHandbook).parameters.Contains(Key(ParameterCode::Handbook)));
}

}  // namespace
}  // namespace kestrom::server
