#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ServerFixture.h"
#include "game/records/RecordCodec.h"
#include "server/ArenaStore.h"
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

TEST_F(MenuRefusalsTest, RefusedArenaFriendAndDeveloperRequestsChangeNothing) {
  const int owner = SignIn(1, "owner", 5000, 5000);
  const int rival = SignIn(2, "rival", 5000, 5000);
  for (const int id : {owner, rival}) {
    auto user = store.LoadUser(id);
    user->RefreshTimes = 10;
    ASSERT_TRUE(store.SaveUser(*user));
  }
  ASSERT_EQ(Call(1, OperationCode::ArenaCreate).code, ReturnCode::Success);
  ASSERT_EQ(Call(2, OperationCode::ArenaCreate).code, ReturnCode::Success);
  auto upload = [&](int id, const std::string& name, int rule, int friendId) {
    ParameterDictionary p = WithUser(id);
    p.Add(Key(ParameterCode::ArenaName), name);
    p.Add(Key(ParameterCode::ArenaRobotRule), std::int32_t{rule});
    p.Add(Key(ParameterCode::FriendID), std::int32_t{friendId});
    return p;
  };
  auto friendId = [&](int id) { return Int({}, ParameterCode::FriendID, id); };
  const int arena = [&] {
    EXPECT_EQ(Call(1, OperationCode::ArenaUpload, upload(owner, "擂台", 0, 0)).code,
              ReturnCode::Success);
    return ArenaStore(store.database()).OfUser(owner)->arena.ID;
  }();
  struct Case {
    const char* what;
    ConnectionId connection;
    int id;
    OperationCode code;
    ParameterDictionary parameters;
  };
  const Case cases[] = {
      {"an arena not offered", 2, rival, OperationCode::ArenaChallenge,
       Int({}, ParameterCode::ArenaFightID, arena)},
      {"a collect with nothing to collect", 1, owner, OperationCode::ArenaGet, WithUser(owner)},
      {"a second upload on a running arena", 1, owner, OperationCode::ArenaUpload,
       upload(owner, "again", 0, 0)},
      {"a name of eight", 2, rival, OperationCode::ArenaUpload,
       upload(rival, "八个中文字的名字", 0, 0)},
      {"a rule of 3", 2, rival, OperationCode::ArenaUpload, upload(rival, "ok", 3, 0)},
      {"a second robot of no friend", 2, rival, OperationCode::ArenaUpload,
       upload(rival, "ok", 0, owner)},
      {"the own id as a friend", 1, owner, OperationCode::AddFriend, friendId(owner)},
      {"an id of nobody", 1, owner, OperationCode::AddFriend, friendId(999)},
      {"accepting an unlisted friend", 1, owner, OperationCode::AcceptFriend, friendId(rival)},
      {"fighting an unlisted friend", 1, owner, OperationCode::FightFriend, friendId(rival)},
      {"a friend's name of eight", 1, owner, OperationCode::ChangeFriendName,
       [&] {
         ParameterDictionary p = friendId(rival);
         p.Add(Key(ParameterCode::FriendName), std::string("eightabc"));
         return p;
       }()},
      {"an advert while none is allowed", 1, owner, OperationCode::AD, {}},
      {"a developer tool on a server for players", 1, owner, OperationCode::CopyRobotToDB, {}},
  };
  {
    auto user = store.LoadUser(owner);
    user->AD = false;
    ASSERT_TRUE(store.SaveUser(*user));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Snapshot before = Take(c.id);
    const Reply reply = Call(c.connection, c.code, c.parameters);
    EXPECT_EQ(reply.code, ReturnCode::Failed);
    EXPECT_TRUE(reply.parameters.empty());
    EXPECT_EQ(Take(c.id), before);
  }
  // The own arena is still up and still offered to nobody but those who entered.
  EXPECT_EQ(ArenaStore(store.database()).OfUser(owner)->arena.Status, 1);
}

TEST_F(MenuRefusalsTest, DeveloperToolsAnswerOnlyOnADeveloperServer) {
  ServerSettings developer = TestSettings();
  developer.developer = true;
  AccountStore devStore(":memory:");
  GameServer tools(devStore, TestGameData(), developer, manual.Clock());
  for (GameServer* server : {&game, &tools}) {
    AccountStore& accounts = server == &game ? store : devStore;
    ASSERT_EQ(server->accounts().Register("dev", "pw"), ReturnCode::Success);
    ParameterDictionary login;
    login.Add(Key(ParameterCode::Username), std::string("dev"));
    login.Add(Key(ParameterCode::Password), std::string("pw"));
    login.Add(Key(ParameterCode::Version), 0.5f);
    ASSERT_EQ(server->Handle(7, static_cast<std::uint8_t>(OperationCode::Login), login).code,
              ReturnCode::Success);
    const int id = server->SessionUser(7).value();
    ParameterDictionary robot;
    robot.Add(Key(ParameterCode::Robot), WriteRecord(*accounts.LoadRobot(id)));
    ParameterDictionary basic = robot;
    basic.Add(Key(ParameterCode::BasicRobotID), std::int32_t{10});
    ParameterDictionary pastTen = robot;
    pastTen.Add(Key(ParameterCode::BasicRobotID), std::int32_t{11});
    const ReturnCode expected = server == &tools ? ReturnCode::Success : ReturnCode::Failed;
    for (const auto& [code, p] : std::vector<std::pair<OperationCode, ParameterDictionary>>{
             {OperationCode::AddRobot, robot},
             {OperationCode::UpdateBasicRobot, basic},
             {OperationCode::CopyRobotToDB, {}},
             {OperationCode::ResetRobotDBReview, {}}}) {
      SCOPED_TRACE(NameOf(code));
      EXPECT_EQ(server->Handle(7, static_cast<std::uint8_t>(code), p).code, expected);
    }
    EXPECT_EQ(
        server->Handle(7, static_cast<std::uint8_t>(OperationCode::UpdateBasicRobot), pastTen).code,
        ReturnCode::Failed);
    // Like every operation, on a connection nobody signed in on they do nothing.
    EXPECT_EQ(server->Handle(8, static_cast<std::uint8_t>(OperationCode::CopyRobotToDB), {}).code,
              ReturnCode::Failed);
  }
}

}  // namespace
}  // namespace kestrom::server
