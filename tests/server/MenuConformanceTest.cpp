#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ServerFixture.h"
#include "game/records/JsonText.h"
#include "game/records/ProtocolTable.h"
#include "game/records/RecordCodec.h"
#include "server/ArenaStore.h"
#include "server/FriendStore.h"
#include "server/GameServer.h"

namespace kestrom::server {
namespace {

std::uint8_t Key(ParameterCode code) {
  return static_cast<std::uint8_t>(code);
}

// Each reply of the menus' operations carries exactly what the client's handler takes on its
// code, each in its kind, as the protocol table says.
class MenuConformanceTest : public ::testing::Test {
 protected:
  MenuConformanceTest()
      : store(":memory:"), game(store, TestGameData(), TestSettings(), manual.Clock()) {}

  int SignIn(ConnectionId connection, const std::string& name) {
    EXPECT_EQ(game.accounts().Register(name, "pw"), ReturnCode::Success);
    ParameterDictionary login;
    login.Add(Key(ParameterCode::Username), name);
    login.Add(Key(ParameterCode::Password), std::string("pw"));
    login.Add(Key(ParameterCode::Version), 0.5f);
    EXPECT_EQ(Call(connection, OperationCode::Login, login).code, ReturnCode::Success);
    const int id = game.SessionUser(connection).value_or(0);
    auto user = store.LoadUser(id);
    user->Gold = 100000;
    user->Gem = 100000;
    user->RefreshTimes = 10;
    EXPECT_TRUE(store.SaveUser(*user));
    return id;
  }

  Reply Call(ConnectionId connection, OperationCode code, const ParameterDictionary& p = {}) {
    return game.Handle(connection, static_cast<std::uint8_t>(code), p);
  }

  static ParameterDictionary Ints(std::initializer_list<std::pair<ParameterCode, int>> values) {
    ParameterDictionary p;
    for (const auto& [code, value] : values) p.Add(Key(code), std::int32_t{value});
    return p;
  }

  // `oneRobot`: an arena entry of one robot, whose replies leave the second robot out.
  void ExpectConforms(OperationCode code, const Reply& reply, ReturnCode expected,
                      bool oneRobot = false) {
    SCOPED_TRACE(std::string(NameOf(code)));
    EXPECT_EQ(reply.code, expected);
    std::vector<ParameterCode> carried;
    for (const auto& [key, value] : reply.parameters) {
      const auto parameter = ParameterCodeFromWire(key);
      ASSERT_TRUE(parameter);
      carried.push_back(*parameter);
      const ParameterSpec* spec = FindParameter(*parameter);
      switch (spec->value) {
        case ParameterValue::Int:
          EXPECT_TRUE(std::holds_alternative<std::int32_t>(value)) << spec->name;
          break;
        case ParameterValue::Json: {
          const auto text = reply.parameters.GetString(key);
          ASSERT_TRUE(text) << spec->name;
          EXPECT_TRUE(ParseJsonText(*text, spec->name)) << spec->name;
          break;
        }
        default:
          ADD_FAILURE() << spec->name << " is not a reply's kind";
      }
    }
    const auto replied = RepliedParameters(*FindOperation(code), reply.code);
    std::vector<ParameterCode> expectedCodes(replied.items().begin(), replied.items().end());
    if (oneRobot) std::erase(expectedCodes, ParameterCode::RobotEnemy2);
    std::sort(expectedCodes.begin(), expectedCodes.end());
    EXPECT_EQ(carried, expectedCodes);
  }

  ManualClock manual;
  AccountStore store;
  GameServer game;
};

TEST_F(MenuConformanceTest, EveryMenuReplyCarriesExactlyWhatItsHandlerTakes) {
  const int owner = SignIn(1, "owner");
  const int rival = SignIn(2, "rival");
  using O = OperationCode;
  using P = ParameterCode;
  const ReturnCode ok = ReturnCode::Success;
  auto user = [&](int id) { return Ints({{P::UserID, id}}); };

  ExpectConforms(O::EnterShop, Call(1, O::EnterShop, user(owner)), ok);
  manual.date.day += 1;
  ExpectConforms(O::EnterShop, Call(1, O::EnterShop, user(owner)), ReturnCode::Refresh);
  ExpectConforms(O::RefreshShop, Call(1, O::RefreshShop, user(owner)), ok);
  ExpectConforms(kBuyPartOperation,
                 Call(1, kBuyPartOperation, Ints({{P::UserID, owner}, {P::BuyPartID, 0}})), ok);
  ExpectConforms(O::BuyAIPart, Call(1, O::BuyAIPart, Ints({{P::BuyAIPartID, 0}})), ok);
  ExpectConforms(O::BuyAllAIPart, Call(1, O::BuyAllAIPart, Ints({{P::BuyAIPartID, 0}})), ok);
  ExpectConforms(O::BuyPlan, Call(1, O::BuyPlan, Ints({{P::BuyPlanID, 0}})), ok);
  ExpectConforms(O::ExitShop, Call(1, O::ExitShop), ok);
  ExpectConforms(O::EnterHandbook, Call(1, O::EnterHandbook), ok);

  ExpectConforms(O::ArenaEnter, Call(1, O::ArenaEnter), ReturnCode::ArenaNoEnemy);
  ExpectConforms(O::ArenaCreate, Call(1, O::ArenaCreate), ok);
  ParameterDictionary upload = Ints({{P::UserID, owner}, {P::ArenaRobotRule, 0}, {P::FriendID, 0}});
  upload.Add(Key(P::ArenaName), std::string("擂台"));
  ExpectConforms(O::ArenaUpload, Call(1, O::ArenaUpload, upload), ok);
  ExpectConforms(O::ArenaEnter, Call(2, O::ArenaEnter), ok);
  const int arena = ArenaStore(store.database()).OfUser(owner)->arena.ID;
  ExpectConforms(O::ArenaChallenge, Call(2, O::ArenaChallenge, Ints({{P::ArenaFightID, arena}})),
                 ok, true);
  ASSERT_TRUE(ArenaStore(store.database()).WinFight(rival, arena));
  ExpectConforms(O::ArenaReplay, Call(1, O::ArenaReplay), ok, true);
  ExpectConforms(O::ArenaGet, Call(1, O::ArenaGet, user(owner)), ok);
  ExpectConforms(O::EnterChallenge, Call(1, O::EnterChallenge, user(owner)), ok);

  ExpectConforms(O::AddFriend, Call(1, O::AddFriend, Ints({{P::FriendID, rival}})), ok);
  ExpectConforms(O::AcceptFriend, Call(2, O::AcceptFriend, Ints({{P::FriendID, owner}})), ok);
  ParameterDictionary rename = Ints({{P::FriendID, rival}});
  rename.Add(Key(P::FriendName), std::string("朋友"));
  ExpectConforms(O::ChangeFriendName, Call(1, O::ChangeFriendName, rename), ok);
  ExpectConforms(O::EnterFriend, Call(1, O::EnterFriend), ok);
  ExpectConforms(O::FightFriend, Call(1, O::FightFriend, Ints({{P::FriendID, rival}})), ok);
  ExpectConforms(O::DeleteFriend, Call(1, O::DeleteFriend, Ints({{P::FriendID, rival}})), ok);

  ExpectConforms(O::AD, Call(1, O::AD), ok);
  ExpectConforms(O::DeleteUser, Call(2, O::DeleteUser), ok);
  EXPECT_FALSE(game.SessionUser(2));

  // Replies read whatever their code carry their parameters on a refusal too.
  auto refused = store.LoadUser(owner);
  refused->RefreshTimes = 2;
  ASSERT_TRUE(store.SaveUser(*refused));
  ExpectConforms(O::EnterChallenge, Call(1, O::EnterChallenge, user(owner)), ReturnCode::Failed);
  // Other refusals carry nothing.
  ExpectConforms(O::ArenaGet, Call(1, O::ArenaGet, user(owner)), ReturnCode::Failed);
}

}  // namespace
}  // namespace kestrom::server
