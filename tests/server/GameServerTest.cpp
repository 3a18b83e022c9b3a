/*
 * Sends hand-built parameter dictionaries through GameServer::Handle and checks the return code
 * and the set of parameters that comes back. The fixture holds one server over one AccountStore,
 * which the tests also read and write directly to set up a state or to see what was saved. An
 * account must be registered before it can log in, and a successful login binds the user to the
 * connection; SessionUser and the reconnection operations depend on that binding. Connection
 * numbers are arbitrary labels for separate clients.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerFixture.h"
#include "engine/core/Log.h"
#include "game/records/JsonText.h"
#include "game/records/ProtocolTable.h"
#include "game/records/RecordCodec.h"
#include "server/GameServer.h"

namespace kestrom::server {
namespace {

// Dictionaries are keyed by the raw wire byte; ParameterCodeFromWire goes the other way when a
// reply is read back.
std::uint8_t Key(ParameterCode code) {
  return static_cast<std::uint8_t>(code);
}

ParameterDictionary Credentials(const std::string& name, const std::string& password) {
  ParameterDictionary p;
  p.Add(Key(ParameterCode::Username), name);
  p.Add(Key(ParameterCode::Password), password);
  return p;
}

// The default version is one the test server accepts, while 0.4f is answered with NeedUpdate. It
// has to stay a float, because the same number sent as a double is refused.
ParameterDictionary LoginParameters(const std::string& name, const std::string& password,
                                    float version = 0.5f) {
  ParameterDictionary p = Credentials(name, password);
  p.Add(Key(ParameterCode::Version), version);
  return p;
}

ParameterDictionary RegisterParameters(const std::string& name, const std::string& password) {
  ParameterDictionary p = Credentials(name, password);
  // What a client sends is checked, not kept: this robot is not the starter robot.
  Robot robot;
  robot.Body = "Body_2";
  p.Add(Key(ParameterCode::Robot), WriteRecord(robot));
  p.Add(Key(ParameterCode::Bag), WriteRecord(Bag{}));
  p.Add(Key(ParameterCode::ItemList), std::string("[]"));
  return p;
}

ParameterDictionary UserIdParameters(int userId) {
  ParameterDictionary p;
  // The C++ type of the value decides the kind that is sent, so the id is spelled as a 32-bit
  // integer; 1.0f in its place is refused.
  p.Add(Key(ParameterCode::UserID), std::int32_t{userId});
  return p;
}

class GameServerTest : public ::testing::Test {
 protected:
  GameServerTest()
      : store(":memory:"), game(store, TestGameData(), TestSettings(), manual.Clock()) {}

  Reply Call(ConnectionId connection, OperationCode code, const ParameterDictionary& p) {
    return game.Handle(connection, static_cast<std::uint8_t>(code), p);
  }

  // Registers and then logs in on the same connection, and returns the id bound to it, or 0 when
  // no session came about. The checks are EXPECT because ASSERT cannot be used in a function that
  // returns a value. Names must keep to 1 to 7 characters or the registration fails.
  int SignIn(ConnectionId connection, const std::string& name) {
    EXPECT_EQ(Call(connection, OperationCode::Register, RegisterParameters(name, "pw")).code,
              ReturnCode::Success);
    const Reply reply = Call(connection, OperationCode::Login, LoginParameters(name, "pw"));
    EXPECT_EQ(reply.code, ReturnCode::Success);
    return game.SessionUser(connection).value_or(0);
  }

  // Every parameter of the reply is one the client's handler takes on that code, in its kind,
  // and every one it takes is there.
  static void ExpectCarriesExactly(OperationCode code, const Reply& reply,
                                   std::vector<ParameterCode> expected) {
    std::vector<ParameterCode> carried;
    for (const auto& [key, value] : reply.parameters) {
      const auto parameter = ParameterCodeFromWire(key);
      // A failed ASSERT leaves only this helper; the calling test carries on.
      ASSERT_TRUE(parameter);
      carried.push_back(*parameter);
      const ParameterSpec* spec = FindParameter(*parameter);
      ASSERT_TRUE(spec);
      if (spec->value == ParameterValue::Json) {
        const auto text = reply.parameters.GetString(key);
        ASSERT_TRUE(text) << spec->name;
        EXPECT_TRUE(ParseJsonText(*text, spec->name)) << spec->name;
      }
    }
    // Comparing vectors checks order too, so expected must be listed in the order in which the
    // reply's dictionary iterates.
    EXPECT_EQ(carried, expected) << NameOf(code) << " " << NameOf(reply.code);
  }

  // Members are built in this order, and game takes both the store and the clock in its
  // constructor, so it has to stay last.
  ManualClock manual;
  AccountStore store;
  GameServer game;
};

TEST_F(GameServerTest, EachLoginCodeCarriesExactlyWhatTheClientTakes) {
  ASSERT_EQ(Call(1, OperationCode::Register, RegisterParameters("pilot", "pw")).code,
            ReturnCode::Success);
  const OperationSpec& login = *FindOperation(OperationCode::Login);

  const Reply tutorial = Call(1, OperationCode::Login, LoginParameters("pilot", "pw"));
  ASSERT_EQ(tutorial.code, ReturnCode::Success);
  // A user in the tutorial: no refresh time.
  ExpectCarriesExactly(OperationCode::Login, tutorial,
                       {ParameterCode::Robot, ParameterCode::User, ParameterCode::RobotEnemy});
  // The tutorial flag is cleared directly in the store, and the next login on the same connection
  // must already answer by the new value.
  auto user = store.LoadUser(game.SessionUser(1).value());
  ASSERT_TRUE(user);
  user->IsInTutorial = false;
  ASSERT_TRUE(store.SaveUser(*user));
  const Reply outside = Call(1, OperationCode::Login, LoginParameters("pilot", "pw"));
  // Outside the tutorial the reply must hold the whole set that the protocol table lists for a
  // successful login, so the expectation is read from the table and sorted by code.
  const auto replied = RepliedParameters(login, ReturnCode::Success);
  std::vector<ParameterCode> all(replied.items().begin(), replied.items().end());
  std::sort(all.begin(), all.end());
  ExpectCarriesExactly(OperationCode::Login, outside, all);

  // These run on connection 2, which never logged in, so an empty SessionUser(2) shows that a
  // failed login binds nothing. A wrong password and an unknown name get the same code.
  for (const auto& [parameters, expected] : std::vector<std::pair<ParameterDictionary, ReturnCode>>{
           {LoginParameters("pilot", "wrong"), ReturnCode::Failed},
           {LoginParameters("nobody", "pw"), ReturnCode::Failed},
           {LoginParameters("pilot", "pw", 0.4f), ReturnCode::NeedUpdate}}) {
    const Reply reply = Call(2, OperationCode::Login, parameters);
    EXPECT_EQ(reply.code, expected);
    ExpectCarriesExactly(OperationCode::Login, reply, {});
    EXPECT_FALSE(game.SessionUser(2));
  }
}

TEST_F(GameServerTest, NoReplyHoldsAPassword) {
  SignIn(1, "pilot");
  const Reply reply = Call(1, OperationCode::Login, LoginParameters("pilot", "pw"));
  for (ParameterCode code :
       {ParameterCode::User, ParameterCode::Robot, ParameterCode::RobotEnemy}) {
    const auto text = reply.parameters.GetString(Key(code));
    ASSERT_TRUE(text);
    const auto json = ParseJsonText(*text, "reply");
    ASSERT_TRUE(json);
    // The User parameter is the user record itself, while both robots nest it under "User".
    const nlohmann::json& user = code == ParameterCode::User ? json.value() : json.value()["User"];
    ASSERT_TRUE(user.is_object()) << NameOf(code);
    // The key has to be present with a null value; a record that dropped the field would fail here
    // as well.
    ASSERT_TRUE(user.contains("Password"));
    EXPECT_TRUE(user["Password"].is_null()) << NameOf(code);
  }
}

TEST_F(GameServerTest, MalformedRequestsAreFailedWithAnEmptyDictionaryAndALineNamingTheParameter) {
  struct Case {
    const char* what;
    OperationCode code;
    ParameterDictionary parameters;
    const char* logged;
  };
  // Each dictionary below differs from a well-formed request in one place, which ties the logged
  // line to that parameter.
  ParameterDictionary missing = LoginParameters("pilot", "pw");
  missing.Remove(Key(ParameterCode::Version));
  ParameterDictionary doubleVersion = LoginParameters("pilot", "pw");
  doubleVersion.Set(Key(ParameterCode::Version), 0.5);
  ParameterDictionary textName = LoginParameters("pilot", "pw");
  textName.Set(Key(ParameterCode::Username), std::int32_t{5});
  ParameterDictionary extra = LoginParameters("pilot", "pw");
  extra.Add(Key(ParameterCode::UserID), std::int32_t{1});
  ParameterDictionary brokenRobot = RegisterParameters("other", "pw");
  brokenRobot.Set(Key(ParameterCode::Robot), std::string("{\"ID\":"));
  // Eight characters, one more than a name may have.
  ParameterDictionary longName = RegisterParameters("abcdefgh", "pw");
  ParameterDictionary floatId = UserIdParameters(1);
  floatId.Set(Key(ParameterCode::UserID), 1.0f);
  const Case cases[] = {
      {"missing", OperationCode::Login, missing, "Version (26) is missing"},
      {"double", OperationCode::Login, doubleVersion, "Version (26) is not a float"},
      {"mistyped", OperationCode::Login, textName, "Username (0) is not a text"},
      {"extra", OperationCode::Login, extra, "parameter 50 is not one this operation takes"},
      {"json", OperationCode::Register, brokenRobot, "Robot (2) is not readable JSON"},
      {"range", OperationCode::Register, longName, "Username (0) is not 1 to 7 characters"},
      {"float id", OperationCode::ReconnectNew, floatId, "UserID (50) is not an integer"},
  };
  SignIn(1, "pilot");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case keeps a line logged for an earlier one from satisfying this
    // check.
    engine::LogCapture log;
    const Reply reply = Call(1, c.code, c.parameters);
    EXPECT_EQ(reply.code, ReturnCode::Failed);
    EXPECT_TRUE(reply.parameters.empty());
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  }
  // The request with the broken robot carried this name, so its registration must have stored no
  // account.
  EXPECT_FALSE(store.FindByName("other"));
}

TEST_F(GameServerTest, CodesWithoutAnAnswerHereAreFailed) {
  SignIn(1, "pilot");
  for (int code : {2, 20, 23, 44, 200}) {
    SCOPED_TRACE(code);
    // Handle is called directly because Call accepts only an OperationCode, not a bare number.
    const Reply reply = game.Handle(1, static_cast<std::uint8_t>(code), UserIdParameters(1));
    EXPECT_EQ(reply.code, ReturnCode::Failed);
  }
}

TEST_F(GameServerTest, TheReconnectionSucceedsOnlyOnAConnectionBoundToThatUser) {
  const int first = SignIn(1, "first");
  const int second = SignIn(2, "second");
  ASSERT_NE(first, second);
  for (OperationCode code : {OperationCode::Reconnect, OperationCode::ReconnectNew}) {
    SCOPED_TRACE(NameOf(code));
    EXPECT_EQ(Call(1, code, UserIdParameters(first)).code, ReturnCode::Success);
    // Another user's id, or a bare id on a connection nobody logged in on.
    EXPECT_EQ(Call(1, code, UserIdParameters(second)).code, ReturnCode::Failed);
    EXPECT_EQ(Call(3, code, UserIdParameters(first)).code, ReturnCode::Failed);
    // Refusals must leave the bindings alone: connection 1 keeps its user and connection 3 gains
    // none.
    EXPECT_EQ(game.SessionUser(1), first);
    EXPECT_FALSE(game.SessionUser(3));
    ExpectCarriesExactly(code, Call(1, code, UserIdParameters(first)), {});
  }
  // Dropping the connection ends its binding, so the id that succeeded above is now refused.
  game.Disconnected(1);
  EXPECT_EQ(Call(1, OperationCode::ReconnectNew, UserIdParameters(first)).code, ReturnCode::Failed);
}

TEST_F(GameServerTest, TheStarterKitIsKeptNotTheClientMadeRobot) {
  SignIn(1, "pilot");
  const auto robot = store.LoadRobot(game.SessionUser(1).value());
  ASSERT_TRUE(robot);
  EXPECT_EQ(robot->Body, TestGameData().starter.robot.Body);
  // Guards the check above: if the starter body were itself Body_2, equality would not show which
  // robot was kept.
  EXPECT_NE(robot->Body, std::optional<std::string>("Body_2"));
}

}  // namespace
}  // namespace kestrom::server
