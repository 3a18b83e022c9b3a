/*
 * Runs the game client against a server in the same process and checks how the client handles
 * replies that are lost, late, damaged or refused, and links that drop. A test queues a Fault for
 * one operation on the server, then lets the client send that operation and looks at the shell's
 * screens and flags. The fault has to be queued before the request goes out. Advance moves game
 * time, which drives the wait for a reply, while SettleUntil lets client and server run until a
 * condition holds.
 */
#include <gtest/gtest.h>

#include "ClientServerFixture.h"
#include "engine/core/Log.h"
#include "game/net/BagRequest.h"
#include "game/records/ProtocolTable.h"
#include "game/shell/ShellObjects.h"

namespace kestrom::server {
namespace {

using LinkWatchTest = ClientServerTest;

// The two advances bracket the limit: 19.9 seconds is still below twenty, and 0.2 more makes 20.1.
TEST_F(LinkWatchTest, ADroppedReplyOpensTheReconnectScreenAtTwentySecondsOnce) {
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  ASSERT_EQ(server.game().accounts().Register("pilot", "pw"), ReturnCode::Success);
  server.faults().Add(OperationCode::Login, Fault{FaultKind::Drop});
  SendLogin("pilot");
  // Waits until the server has the login, so that what goes missing is the reply and not the
  // request.
  ASSERT_TRUE(SettleUntil([&] { return ArrivalsOf(OperationCode::Login) == 1; }));
  Advance(19.9);
  EXPECT_FALSE(Shown(shell->UI_Reconnect));
  EXPECT_TRUE(shell->isConnectTimer);
  Advance(0.2);
  EXPECT_TRUE(Shown(shell->UI_Reconnect));
  // Opening the screen stops the timer and sets it back to zero, so the next wait counts from the
  // start.
  EXPECT_FALSE(shell->isConnectTimer);
  EXPECT_EQ(shell->connectTimer, 0.0f);
  EXPECT_TRUE(Shown(shell->UI_Loading)) << "the overlay stays under the reconnect screen";
  // Once: hidden by hand, it does not come back by itself.
  Show(shell->UI_Reconnect, false);
  // Longer than another full wait of twenty seconds, so a timer that was still running would have
  // opened the screen again.
  Advance(25.0);
  EXPECT_FALSE(Shown(shell->UI_Reconnect));
  // Its button leads back to the login form.
  shell->Reconnect();
  EXPECT_TRUE(Shown(shell->UI_login));
  EXPECT_FALSE(Shown(shell->UI_Loading));
}

TEST_F(LinkWatchTest, AReplyDelayedNineteenPointNineSecondsEndsTheWaitNormally) {
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  ASSERT_EQ(server.game().accounts().Register("pilot", "pw"), ReturnCode::Success);
  Fault late{FaultKind::Delay};
  // Just under the twenty-second limit. The game time that passes around the request has to fit
  // into the remaining 0.1 seconds.
  late.delaySeconds = 19.9;
  server.faults().Add(OperationCode::Login, late);
  SendLogin("pilot");
  ASSERT_TRUE(SettleUntil([&] { return ArrivalsOf(OperationCode::Login) == 1; }));
  // The password is checked off the server's thread; the delay holds the reply from then.
  ASSERT_TRUE(SettleUntil([&] { return server.passwordChecksPending() == 0; }));
  // Game time runs until the server lets the reply go, then the frames wait for it.
  while (server.heldCount() > 0) Advance(0.02);
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  EXPECT_FALSE(Shown(shell->UI_Reconnect));
  EXPECT_TRUE(shell->isPeerHasUser);
  // The whole test stayed below twenty game seconds, so the wait for the reply did as well.
  EXPECT_LT(world->time().now(), 20.0);
}

// Advance takes unscaled seconds, so at a scale of 3 the two steps add 10 and 10.1 game seconds.
// Together that is 20.1 and the screen opens. Had the second LoadingStart reset the timer, it
// would stand at 10.1 and the screen would stay shut.
TEST_F(LinkWatchTest, TheWatchdogCountsScaledGameTimeAndASecondStartKeepsCounting) {
  shell->SetTimeScale(3);
  shell->LoadingStart();
  Advance(10.0 / 3.0);  // 10 game seconds
  shell->LoadingStart();
  EXPECT_NEAR(shell->connectTimer, 10.0f, 0.1f);
  Advance(10.1 / 3.0);
  EXPECT_TRUE(Shown(shell->UI_Reconnect));
}

TEST_F(LinkWatchTest, ADroppedConnectionIsDialledAgain) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  server.faults().Add(kReconnectOperation, Fault{FaultKind::DropConnection});
  reconnect->DefaultRequest();
  // The drop has to be seen first. Connected() still holds on the old link, so waiting for it
  // alone could pass before anything was dialled.
  ASSERT_TRUE(SettleUntil([&] { return !Connected(); }));
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  // The dropped connection is gone from the server's list and is not counted beside the new one.
  EXPECT_EQ(server.host().Connections().size(), 1u);
  // The new connection is bound to nobody: the same user id signs nobody in there.
  reconnect->DefaultRequest();
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  EXPECT_TRUE(Shown(shell->UI_login));
  EXPECT_TRUE(reconnect->loginSuccess) << "a refused reconnection keeps loginSuccess";
}

TEST_F(LinkWatchTest, RegainedFocusWithTheLinkUpConfirmsTheSignIn) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  const int userId = players->user->ID;
  device->SetFocus(false);
  device->SetFocus(true);
  // The sign-in counts as unconfirmed from the moment focus returns until the server answers, even
  // though the link never went down.
  EXPECT_FALSE(shell->isPeerHasUser);
  EXPECT_TRUE(Shown(shell->UI_Loading));
  // The overlay is up, but the twenty-second watch is not running at this point.
  EXPECT_FALSE(shell->isConnectTimer);
  Advance(2.1);
  ASSERT_TRUE(SettleUntil([&] { return ArrivalsOf(kReconnectOperation) == 1; }));
  const Arrival& sent = server.arrivals().back();
  // The request names the user by id alone; no user name or password is sent again.
  EXPECT_EQ(sent.parameters.size(), 1u);
  EXPECT_EQ(sent.parameters.GetInt(static_cast<std::uint8_t>(ParameterCode::UserID)), userId);
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  EXPECT_TRUE(shell->isPeerHasUser);
  EXPECT_TRUE(Shown(shell->UI_main_menu));
}

TEST_F(LinkWatchTest, RegainedFocusWithTheLinkDownOpensTheReconnectScreen) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  // The server goes away: its connection drops and the redial finds a closed port.
  std::uint16_t closedPort = 0;
  {
    // Borrows a free port from the system and gives it back when the block ends, which leaves a
    // port number on which this host no longer listens.
    engine::link::Host gone(engine::link::GenerateKeyPair());
    ASSERT_TRUE(gone.Listen(0));
    closedPort = gone.port();
  }
  ServerEndpoints endpoints = ServerLink::Of(*world)->endpoints();
  endpoints.local->port = closedPort;
  // The new endpoints are set before the disconnect, because the client redials by itself and
  // would otherwise reach the live server again.
  ServerLink::Of(*world)->SetEndpoints(endpoints);
  server.host().Disconnect(server.host().Connections().at(0));
  ASSERT_TRUE(SettleUntil([&] { return !Connected(); }));
  device->SetFocus(false);
  device->SetFocus(true);
  Advance(2.1);
  EXPECT_TRUE(Shown(shell->UI_Reconnect));
  EXPECT_FALSE(Shown(shell->UI_Loading));
  // With the link down no reconnect operation reaches the server; the player gets the reconnect
  // screen instead of a wait.
  EXPECT_EQ(ArrivalsOf(kReconnectOperation), 0u);
}

TEST_F(LinkWatchTest, ARefusedReconnectionClearsTheBattleAndReplacesThePeer) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  // Kept only to compare addresses later; it is not dereferenced, since the peer is replaced.
  engine::link::Peer* before = Peer();
  Fault refuse{FaultKind::OtherReturnCode};
  refuse.returnCode = static_cast<std::int16_t>(ReturnCode::Failed);
  server.faults().Add(kReconnectOperation, refuse);
  // Starts a battle so that the refusal has something to clear: robot 1 is active before the
  // request and inactive after it.
  players->GameStart();
  ASSERT_TRUE(players->RobotObject(1)->activeSelf());
  reconnect->DefaultRequest();
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  EXPECT_TRUE(Shown(shell->UI_login));
  EXPECT_FALSE(Shown(shell->UI_battle));
  EXPECT_FALSE(players->RobotObject(1)->activeSelf());
  EXPECT_NE(Peer(), before) << "a new peer, dialled at once";
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  EXPECT_TRUE(reconnect->loginSuccess);
}

// Each kind damages a sealed reply in its own way, and all of them are expected to end alike: the
// reconnect screen opens and the link is dialled anew.
class BrokenSeals : public LinkWatchTest, public ::testing::WithParamInterface<FaultKind> {};

TEST_P(BrokenSeals, OpenTheReconnectScreenAndThePeerRedials) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  server.faults().Add(kReconnectOperation, Fault{GetParam()});
  reconnect->DefaultRequest();
  // A swapped reply comes out of order behind the next one.
  if (GetParam() == FaultKind::SwapSealed) reconnect->DefaultRequest();
  ASSERT_TRUE(SettleUntil([&] { return Shown(shell->UI_Reconnect); }));
  // Nothing presses a button between the two waits, so the peer has to come back without the
  // player's help.
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrokenSeals,
                         ::testing::Values(FaultKind::CorruptSealed, FaultKind::ReplaySealed,
                                           FaultKind::SwapSealed));

// An authentic reply whose body does not decode: the client drops it whole, stores nothing and
// shows the reconnect screen.
class MalformedReplies : public LinkWatchTest, public ::testing::WithParamInterface<FaultKind> {};

TEST_P(MalformedReplies, StoreNothingAndOpenTheReconnectScreen) {
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  ASSERT_EQ(server.game().accounts().Register("pilot", "pw"), ReturnCode::Success);
  // The fault hits the very first login, so nobody is signed in beforehand and a user found
  // afterwards could only come from the malformed reply.
  server.faults().Add(OperationCode::Login, Fault{GetParam()});
  SendLogin("pilot");
  ASSERT_TRUE(SettleUntil([&] { return Shown(shell->UI_Reconnect); }));
  EXPECT_FALSE(players->user);
  EXPECT_FALSE(shell->isPeerHasUser);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MalformedReplies,
                         ::testing::Values(FaultKind::BadLength, FaultKind::BadOrder,
                                           FaultKind::CorruptBytes));

TEST_F(LinkWatchTest, AReplyForAnUnregisteredCodeChangesNothing) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  Fault other{FaultKind::OtherOperationCode};
  // The reply to the reconnect request comes back under the code of another operation, for which
  // the client has no request object.
  other.operationCode = static_cast<std::uint8_t>(OperationCode::GetFriendRobot);
  server.faults().Add(kReconnectOperation, other);
  engine::LogCapture log;
  reconnect->DefaultRequest();
  // The expected log text says that no object was found to handle the response.
  ASSERT_TRUE(SettleUntil([&] { return log.Contains("没找到对应的响应处理对象"); }));
  EXPECT_TRUE(Shown(shell->UI_Loading)) << "nobody ended the wait";
}

TEST_F(LinkWatchTest, ADuplicateConnectionObjectRemovesItselfAndLeavesThePeerConnected) {
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  engine::Object& copy = world->CreateObject("ServerEngine copy");
  copy.AddComponent<ServerEngine>();
  // A frame of zero length lets the new component start and remove its object without moving game
  // time.
  world->Frame(0.0);
  EXPECT_EQ(world->Find("ServerEngine copy"), nullptr);
  EXPECT_TRUE(Connected());
  EXPECT_NE(ServerEngine::Instance(*world), nullptr);
}

TEST_F(LinkWatchTest, ASecondRequestForACodeIsRefusedAndRemovingItLeavesTheFirst) {
  ServerEngine* engine = ServerEngine::Instance(*world);
  ASSERT_TRUE(engine);
  engine::Object& copy = world->CreateObject("LoginRequest copy");
  auto* second = copy.AddComponent<LoginRequest>();
  // Set before the first frame, which is when the component tries to register. Code 0 is already
  // taken by login.
  second->OpCode = 0;
  engine::LogCapture log;
  world->Frame(0.0);
  EXPECT_TRUE(log.Contains("has a request object already"));
  EXPECT_EQ(engine->Registered(OperationCode::Login), login);
  // Removal goes by the object and not just by its code. Otherwise the refused copy would take the
  // first request's entry with it.
  engine->RemoveRequest(*second);
  EXPECT_EQ(engine->Registered(OperationCode::Login), login);
  // Destroying the copy is a second way to trigger its removal, and it has to leave the first
  // request registered too.
  world->Destroy(copy);
  world->Frame(0.0);
  EXPECT_EQ(engine->Registered(OperationCode::Login), login);
}

TEST_F(LinkWatchTest, AnOpCodeThatIsNotTheClassesIsNotRegistered) {
  engine::Object& copy = world->CreateObject("Wrong code");
  auto* wrong = copy.AddComponent<RegisterRequest>();
  wrong->OpCode = 4;  // GetBag belongs to another request
  engine::LogCapture log;
  world->Frame(0.0);
  EXPECT_TRUE(log.Contains("OpCode 4 is not an operation this request serves"));
  // Two separate checks: the wrong object did not take the code, and the request that owns it is
  // still the one registered.
  EXPECT_NE(ServerEngine::Instance(*world)->Registered(OperationCode::GetBag), wrong);
  EXPECT_EQ(ServerEngine::Instance(*world)->Registered(OperationCode::GetBag),
            world->FindComponent<BagRequest>());
}

}  // namespace
}  // namespace kestrom::server
