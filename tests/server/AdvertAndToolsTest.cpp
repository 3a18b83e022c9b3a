/*
 * Drives the advert claim, account deletion, the robot stage counter and a click-driven
 * registration sender through the shell, with the server of the menu fixture behind them. Most
 * tests sign in, act through the shell or a request component, wait for the exchange to settle,
 * then compare the client's copy of the account with the server's stored one. The advert tests
 * turn on shell->lookAD, which marks a reward as owed: a paid claim clears it, a refusal or a lost
 * link leaves it set.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenusFixture.h"
#include "engine/ui/Keyboard.h"
#include "game/common/LocalText.h"
#include "game/net/ADRequest.h"
#include "game/net/AddRobotRequest.h"
#include "game/net/DeleteUserRequest.h"
#include "game/net/ServerTest.h"
#include "game/net/UpdateBasicRobotRequest.h"
#include "game/shell/MM_manager.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/StoredLogin.h"

namespace kestrom::server {
namespace {

using AdvertAndToolsTest = MenusTest;

TEST_F(AdvertAndToolsTest, AnAdvertAnsweredWithFiftyGemsShowsTheBonusAndClearsTheOwedReward) {
  ASSERT_TRUE(SignIn("viewer", 0, 10));
  auto& advert = Find<ADRequest>();
  auto& menu = Find<MM_manager>();
  shell->lookAD = true;
  shell->AD();  // an owed reward is claimed without a video
  // The claim is answered over the link, so both the hidden overlay and the cleared flag are
  // awaited before any amount is read.
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading) && !shell->lookAD; }));
  EXPECT_EQ(TestGameData().service.advert.gems, 50);
  // 10 gems at sign-in plus 50 paid makes 60, on the client and in the store alike.
  EXPECT_EQ(players->user->Gem, 60);
  EXPECT_EQ(ServerUser().Gem, 60);
  EXPECT_EQ(LabelText(advert.label), LocalText(*world, "UI_AD_GetBonus", {50}));
  EXPECT_NE(LabelText(advert.label).find("50"), std::string::npos);
  EXPECT_TRUE(Shown(menu.ADGemPanel));
  // The day allows more adverts: the button stays.
  EXPECT_TRUE(Shown(menu.buttonAD));
}

TEST_F(AdvertAndToolsTest, ARefusedAdvertEndsTheOverlayAndKeepsTheRewardOwed) {
  ASSERT_TRUE(SignIn("viewer", 0, 10));
  shell->lookAD = true;
  // The server pays only while the account may watch one.
  auto user = ServerUser();
  // Only the stored account changes. The client does not know it, so the claim still goes out and
  // the refusal comes from the server.
  user.AD = false;
  ASSERT_TRUE(store.SaveUser(user));
  ASSERT_TRUE(Send(Find<ADRequest>()));
  EXPECT_TRUE(shell->lookAD);
  EXPECT_FALSE(Shown(shell->UI_Loading));
  EXPECT_EQ(ServerUser().Gem, 10);
  EXPECT_EQ(players->user->Gem, 10);
  // Any other code alike.
  Fail(OperationCode::AD, 5);
  ASSERT_TRUE(Send(Find<ADRequest>()));
  EXPECT_TRUE(shell->lookAD);
  EXPECT_FALSE(Shown(shell->UI_Loading));
}

TEST_F(AdvertAndToolsTest, WithNoVideoReadyTheButtonShowsTheErrorForTwoSeconds) {
  ASSERT_TRUE(settings->SetString("LocalAdvert", "not-ready"));
  ASSERT_TRUE(SignIn("viewer"));
  auto& menu = Find<MM_manager>();
  shell->AD();
  EXPECT_TRUE(Shown(menu.labelADError));
  EXPECT_FALSE(Shown(shell->UI_Loading));
  // Just past the two seconds for which the error line stays up.
  Advance(2.1);
  EXPECT_FALSE(Shown(menu.labelADError));
  // A reward given while the link is down stays owed and sends nothing.
  const std::size_t before = server.arrivals().size();
  Peer()->Disconnect();
  shell->actionRewardDidGivenCallback("robot_ad", "watched");
  EXPECT_TRUE(shell->lookAD);
  EXPECT_EQ(server.arrivals().size(), before);
}

TEST_F(AdvertAndToolsTest, DeletingTheAccountClearsTheSession) {
  ASSERT_TRUE(SignIn("leaver"));
  auto* reconnect = world->FindComponent<ReconnectRequest>();
  ASSERT_TRUE(reconnect->loginSuccess);
  // Checked first, so that the empty password after the deletion proves it was cleared.
  ASSERT_FALSE(ReadStoredLogin(*world).password.empty());
  ASSERT_TRUE(Send(Find<DeleteUserRequest>()));
  EXPECT_FALSE(store.LoadUser(userId));
  EXPECT_TRUE(store.LoadItems(userId).empty());
  EXPECT_FALSE(shell->isPeerHasUser);
  EXPECT_FALSE(reconnect->loginSuccess);
  EXPECT_TRUE(ReadStoredLogin(*world).password.empty());
  EXPECT_TRUE(Shown(shell->UI_Reconnect));
  // The connection is bound to nobody any more.
  for (ConnectionId c = 0; c < 16; ++c) EXPECT_FALSE(server.game().SessionUser(c));
}

TEST_F(AdvertAndToolsTest, TheStageCyclesOneToTenThenZero) {
  auto& basic = Find<UpdateBasicRobotRequest>();
  // Starts at the top of the range to cover the wrap: 10 goes to 0, and 0 goes on to 1.
  basic.stageid = 10;
  basic.ChangeStageID();
  EXPECT_EQ(basic.stageid, 0);
  basic.ChangeStageID();
  EXPECT_EQ(basic.stageid, 1);
}

TEST_F(AdvertAndToolsTest, ServerTestSendsOnEveryPressAndItsReplyGoesToTheRegistration) {
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  auto* found = world->GetService<engine::ui::Keyboard>();
  auto& keys = found ? *found : world->AddService<engine::ui::Keyboard>(*world);
  engine::Object& holder = world->CreateObject("ServerTest");
  auto& tester = *holder.AddComponent<ServerTest>();
  for (int press = 1; press <= 2; ++press) {
    keys.Press("mouse0");
    // A zero-length frame between press and release lets the component see the button down without
    // any time passing.
    world->Frame(0.0);
    keys.Release("mouse0");
    // The exact count, 1 and then 2, shows that each press sends one request and that the second
    // is not held back.
    ASSERT_TRUE(SettleUntil(
        [&] { return ArrivalsOf(OperationCode::Register) == static_cast<std::size_t>(press); }));
    EXPECT_EQ(tester.sent, press);
    EXPECT_FALSE(Shown(shell->UI_Loading));
  }
  const Arrival& arrival = LastArrival();
  EXPECT_EQ(arrival.parameters.GetInt(1), 100);
  EXPECT_EQ(arrival.parameters.GetString(2), "今天去玩密室");
  // The server's check refuses it; the registration form shows its refusal.
  ASSERT_TRUE(SettleUntil([&] { return Shown(registerPanel->infoLabel); }));
}

}  // namespace
}  // namespace kestrom::server
