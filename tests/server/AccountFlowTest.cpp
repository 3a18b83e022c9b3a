/*
 * Drives registration and login from the client's forms and requests to a local server and checks
 * both ends: panels, flags and remembered settings on one side, arrivals, packets and the account
 * store on the other. A typical test settles until the link is connected, sends, and settles again
 * until the loading overlay is gone, since checking earlier would look at a reply still under way.
 * Faults are queued on the server before the login whose reply they alter. The flow tests work on
 * panels and requests directly, while the screen tests go through the named controls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ClientServerFixture.h"
#include "SendsColumn.h"
#include "engine/core/Log.h"
#include "engine/ui/UILocalize.h"
#include "game/records/JsonText.h"
#include "game/records/ProtocolTable.h"
#include "game/shell/MM_manager.h"
#include "support/ScreenFixture.h"

namespace kestrom::server {
namespace {

using AccountFlowTest = ClientServerTest;
using AccountScreenTest = testing::ScreenTest;

TEST_F(AccountFlowTest, EachRequestClassSendsExactlyItsColumn) {
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  // Before any login the reconnection sends nothing and shows no overlay.
  reconnect->DefaultRequest();
  EXPECT_FALSE(Shown(shell->UI_Loading));

  // A request with the code that fills its fields just before it is sent.
  struct Step {
    Request* request;
    std::function<void()> fill;
  };
  // The order matters: registration creates the account that login needs, and the login supplies
  // the user that reconnect sends, which is why reconnect has nothing to fill.
  const Step steps[] = {
      {registration,
       [&] {
         registration->Username = "机器人";
         registration->Password = "pw";
       }},
      {login,
       [&] {
         login->Username = "机器人";
         login->Password = "pw";
       }},
      {reconnect, [] {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.request->typeName());
    // Counted before the send, so the wait below cannot be satisfied by the arrival of an earlier
    // step.
    const std::size_t before = server.arrivals().size();
    step.fill();
    step.request->DefaultRequest();
    EXPECT_TRUE(Shown(shell->UI_Loading));
    ASSERT_TRUE(SettleUntil([&] { return server.arrivals().size() > before; }));
    const Arrival& arrival = server.arrivals().back();
    EXPECT_EQ(arrival.operationCode, step.request->OpCode);
    ExpectSendsItsColumn(arrival);
    // The overlay has to be down before the next step, or that step's check that its own send
    // raises it would prove nothing.
    ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  }
  const Arrival& last = server.arrivals().back();
  EXPECT_EQ(last.operationCode, static_cast<int>(kReconnectOperation));
  EXPECT_EQ(last.parameters.GetInt(static_cast<std::uint8_t>(ParameterCode::UserID)),
            players->user->ID);
  // 0.5 is exact in binary floating point, so plain equality is enough here.
  EXPECT_EQ(login->version, 0.5f);
}

TEST_F(AccountScreenTest, RegisteringFillsTheLoginFormAndLoggingInOpensTheMenu) {
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  EXPECT_TRUE(Shown(shell->UI_login));
  ASSERT_TRUE(RegisterByClicks("pilot", "s3cret"));
  EXPECT_TRUE(Shown(shell->UI_login));
  EXPECT_FALSE(Shown(shell->UI_register));
  EXPECT_FALSE(shell->isPeerHasUser) << "a registration signs nobody in";
  EXPECT_EQ(screen.Input("Username"), "pilot");

  // Nothing is typed before this click, so the sign-in checked below depends on the form already
  // holding the password as well as the name.
  ASSERT_TRUE(Click("Login"));
  ASSERT_TRUE(players->user);
  EXPECT_EQ(players->user->Username, "pilot");
  EXPECT_TRUE(shell->isPeerHasUser);
  EXPECT_TRUE(reconnect->loginSuccess);
  EXPECT_EQ(reconnect->UserID, players->user->ID);
  // Slot 0 holds the player's own robot and slot 1 the enemy that came with the login.
  EXPECT_EQ(players->Slot(0)->body_slot_id->name(), *TestGameData().starter.robot.Body);
  EXPECT_EQ(players->Slot(1)->body_slot_id->name(), *TestGameData().StageEnemy(1)->Body);
  EXPECT_TRUE(Shown(shell->UI_main_menu));
  EXPECT_FALSE(Shown(shell->UI_login));
  EXPECT_EQ(Errors(), "");
}

TEST_F(AccountFlowTest, APlayerWhoLingersAtTheLoginFormStillSignsInOnTheSameLink) {
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  ASSERT_EQ(server.game().accounts().Register("pilot", "pw"), ReturnCode::Success);
  // Taken once the link is up; a link silently replaced by a new one would raise this count and
  // fail the comparison at the end.
  const std::size_t opened = server.host().Connections().size();
  // Longer than any link is given to finish its handshake, in real time, frames running.
  const auto until = std::chrono::steady_clock::now() + LinkSettings().connectTimeout * 2;
  // Each pass advances the world by 20 ms but sleeps only 2 ms, so game time can run well ahead of
  // real time. The deadline therefore uses the steady clock, and both ends go on being serviced
  // until it passes.
  while (std::chrono::steady_clock::now() < until) {
    world->Frame(0.02);
    server.Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(Connected());
  SendLogin("pilot");
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  EXPECT_TRUE(shell->isPeerHasUser);
  EXPECT_FALSE(Shown(shell->UI_Reconnect));
  EXPECT_EQ(server.host().Connections().size(), opened);
  EXPECT_EQ(ArrivalsOf(OperationCode::Login), 1u);
}

TEST_F(AccountFlowTest, TheNameAndPasswordNeverTravelInClear) {
  const std::string name = "Qx7pilot";
  const std::string password = "unmistakable-Passphrase-91";
  // Names may have at most seven code points, so the eight-character name is cut to "Qx7pilo", and
  // the search below has to use the same cut.
  ASSERT_TRUE(RegisterAndLogin(name.substr(0, 7), password));
  // With no packets captured the loop would check nothing and still pass.
  ASSERT_FALSE(server.packets().empty());
  for (const RawPacket& packet : server.packets()) {
    // Built from iterators, because a zero byte inside a packet would end a C string early and
    // hide the rest from the search.
    const std::string bytes(packet.bytes.begin(), packet.bytes.end());
    EXPECT_EQ(bytes.find(password), std::string::npos);
    EXPECT_EQ(bytes.find(name.substr(0, 7)), std::string::npos);
    EXPECT_EQ(bytes.find("Kestrom"), std::string::npos);
  }
}

// What the login reply's return codes do on the client.
struct LoginCodeCase {
  // Becomes part of the test's name, so it must be unique and free of spaces and punctuation.
  const char* name;
  // The return code the client is to see; 0 leaves the server's own reply as it is.
  std::int16_t code;
  bool signedIn;
  bool menu;
  bool needUpdate;
  bool error;
};

// The fixture is already a test class, so only the parameter interface is added to make GetParam
// available.
class LoginCodes : public AccountFlowTest, public ::testing::WithParamInterface<LoginCodeCase> {};

TEST_P(LoginCodes, StoreAndOpenWhatTheCodeSays) {
  const LoginCodeCase& c = GetParam();
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  ASSERT_EQ(store.FindByName("pilot"), std::nullopt);
  ASSERT_TRUE(server.game().accounts().Register("pilot", "pw") == ReturnCode::Success);
  // Name and password are right in every case, so the server's own answer would be Success. The
  // fault only swaps the code: in the 99 case the client gets 99 for a login that was otherwise
  // good.
  if (c.code != 0) {
    Fault fault;
    fault.kind = FaultKind::OtherReturnCode;
    fault.returnCode = c.code;
    server.faults().Add(OperationCode::Login, fault);
  }
  Type(loginPanel->usernameIF, "pilot");
  Type(loginPanel->passwordIF, "pw");
  loginPanel->OnLoginButton();
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  // The shell's flag and the stored user are checked against the same expectation, as they must
  // change together.
  EXPECT_EQ(shell->isPeerHasUser, c.signedIn);
  EXPECT_EQ(players->user.has_value(), c.signedIn);
  EXPECT_EQ(Shown(shell->UI_main_menu), c.menu);
  EXPECT_EQ(Shown(shell->UI_NeedUpdate), c.needUpdate);
  EXPECT_EQ(Shown(loginPanel->infoLabel), c.error);
}

// NeedUpdate raises the update panel and the error label together. The code 99 must end like a
// plain failure: no user, no menu, only the error.
INSTANTIATE_TEST_SUITE_P(Cases, LoginCodes,
                         ::testing::Values(LoginCodeCase{"Success", 0, true, true, false, false},
                                           LoginCodeCase{"Failed", 1, false, false, false, true},
                                           LoginCodeCase{"NeedUpdate", 7, false, false, true, true},
                                           LoginCodeCase{"OffTheTable", 99, false, false, false,
                                                         true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every damaged Success reply stores nothing, ends the overlay and shows the login error.
struct GarbleCase {
  const char* name;
  FaultKind kind;
  // The parameter that is damaged; the client's log has to name it.
  ParameterCode parameter;
  // True moves the account past the tutorial first. A tutorial login takes no refresh time, so
  // damage to that parameter would go unnoticed there.
  bool outsideTutorial;
};

class LoginGarbles : public AccountFlowTest, public ::testing::WithParamInterface<GarbleCase> {};

TEST_P(LoginGarbles, StoreNothing) {
  const GarbleCase& c = GetParam();
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  ASSERT_EQ(server.game().accounts().Register("pilot", "pw"), ReturnCode::Success);
  if (c.outsideTutorial) {
    // A fresh account starts in the tutorial, so the flag is cleared in the store before the login
    // reads it.
    auto user = store.LoadUser(store.FindByName("pilot")->userId);
    user->IsInTutorial = false;
    ASSERT_TRUE(store.SaveUser(*user));
  }
  Fault fault;
  fault.kind = c.kind;
  fault.parameter = c.parameter;
  server.faults().Add(OperationCode::Login, fault);
  // Remembered so that the check below can tell whether the failed login touched the enemy's slot.
  const DataPlayerPtr enemyBefore = players->Slot(1);
  engine::LogCapture log;
  Type(loginPanel->usernameIF, "pilot");
  Type(loginPanel->passwordIF, "pw");
  loginPanel->OnLoginButton();
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  // In EnemyBroken only the enemy is damaged while the user stays intact. A client that stored
  // each piece as it was read would leave a user behind and fail here.
  EXPECT_FALSE(players->user);
  EXPECT_EQ(players->Slot(1), enemyBefore);
  EXPECT_FALSE(shell->isPeerHasUser);
  EXPECT_FALSE(reconnect->loginSuccess);
  EXPECT_TRUE(Shown(loginPanel->infoLabel));
  EXPECT_FALSE(Shown(shell->UI_main_menu));
  EXPECT_TRUE(log.Contains("数据传输失败"));
  EXPECT_TRUE(log.Contains(std::string(NameOf(c.parameter))));
  // The closing quote in the pattern finds the password written as a quoted value, as JSON text
  // would hold it.
  EXPECT_FALSE(log.Contains("pw\"")) << "values are never logged";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginGarbles,
    ::testing::Values(
        GarbleCase{"UserRemoved", FaultKind::RemoveParameter, ParameterCode::User, false},
        GarbleCase{"RobotMistyped", FaultKind::MistypeParameter, ParameterCode::Robot, false},
        GarbleCase{"EnemyBroken", FaultKind::BreakJson, ParameterCode::RobotEnemy, false},
        GarbleCase{"UserBroken", FaultKind::BreakJson, ParameterCode::User, false},
        GarbleCase{"RefreshTimeRemoved", FaultKind::RemoveParameter, ParameterCode::RefreshTime,
                   true},
        GarbleCase{"RefreshTimeMistyped", FaultKind::MistypeParameter, ParameterCode::RefreshTime,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountFlowTest, ATutorialLoginTakesNoRefreshTime) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  EXPECT_TRUE(players->user->IsInTutorial);
  // The two arrivals are the registration and the login, so the client asked for nothing further.
  EXPECT_EQ(server.arrivals().size(), 2u);
}

TEST_F(AccountScreenTest, ARefusedRegistrationShowsTheTakenName) {
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  ASSERT_EQ(server.game().accounts().Register("pilot", "pw"), ReturnCode::Success);
  // Both forms have a control named "Register", so the panel is chosen before each group of clicks
  // and typing.
  screen.On("UI_login");
  ASSERT_TRUE(Click("Register"));
  screen.On("UI_register");
  Type("Username", "pilot");
  Type("Password", "pw");
  Type("PasswordCheck", "pw");
  ASSERT_TRUE(Click("Register"));
  EXPECT_TRUE(Shown(shell->UI_register));
  // The label is compared by its localisation key, which does not change with the display
  // language.
  const auto* label = registerPanel->infoLabel.get()->GetComponent<engine::ui::UILocalize>();
  EXPECT_EQ(label->key(), "UI_UsernameExist");
}

struct FormCase {
  const char* name;
  const char* username;
  const char* password;
  const char* check;
  const char* key;  // empty: sent
};

TEST_F(AccountScreenTest, TheRegistrationFormChecksBeforeSending) {
  // The first row has an empty name and two different passwords yet expects the password message,
  // so that comparison comes before the check for empty fields. The CJK rows show that length is
  // counted in characters: seven of them take 21 bytes and still pass, eight are refused.
  const FormCase cases[] = {
      {"differ", "", "a", "b", "UI_DoublePasswordError"},
      {"no name", "", "a", "a", "UI_EmptyNamePassword"},
      {"no password", "n", "", "", "UI_EmptyNamePassword"},
      {"eight", "abcdefgh", "a", "a", "UI_TooLongName"},
      {"eight CJK", "机器人战斗之王者", "a", "a", "UI_TooLongName"},
      {"seven CJK", "机器人战斗之王", "a", "a", ""},
      {"seven", "abcdefg", "a", "a", ""},
  };
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  screen.On("UI_login");
  ASSERT_TRUE(Click("Register"));
  screen.On("UI_register");
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for every row, because rows that are sent add to the total.
    const std::size_t before = server.arrivals().size();
    Type("Username", c.username);
    Type("Password", c.password);
    Type("PasswordCheck", c.check);
    screen.Click("Register");
    const auto* label = registerPanel->infoLabel.get()->GetComponent<engine::ui::UILocalize>();
    // A row with a key is refused on the client: the message shows and no overlay appears. The
    // form stays open, so the next row simply types over the fields.
    if (*c.key) {
      EXPECT_EQ(label->key(), c.key);
      EXPECT_FALSE(Shown(shell->UI_Loading));
      continue;
    }
    ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
    // One arrival more than before shows that the form was sent once and not repeated.
    EXPECT_EQ(server.arrivals().size(), before + 1);
    EXPECT_TRUE(store.FindByName(c.username));
    // A registration sent goes back to the login form; the next case opens the form again.
    screen.On("UI_login");
    ASSERT_TRUE(Click("Register"));
    screen.On("UI_register");
  }
}

// Reads the whole file unchanged. A file that cannot be opened gives an empty string, so a caller
// that checks for absent text must also look for something that has to be there.
std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(AccountFlowTest, ASuccessfulLoginIsRememberedThePasswordOnlyInTheCredentialStore) {
  const std::string password = "Remember-me-77";
  // Capturing starts before the registration, so both times the password is used are covered by
  // the search.
  engine::LogCapture log;
  ASSERT_TRUE(RegisterAndLogin("pilot", password));
  for (const engine::LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.text.find(password), std::string::npos) << entry.text;
  }
  EXPECT_EQ(settings->GetString("Name"), "pilot");
  EXPECT_EQ(credentials->Recall("Password"), password);
  const std::string file = FileBytes(settingsFile);
  // Finding the name shows that the file was written and read, which gives the two absences below
  // their meaning.
  EXPECT_NE(file.find("pilot"), std::string::npos);
  EXPECT_EQ(file.find(password), std::string::npos);
  EXPECT_EQ(file.find("Password"), std::string::npos);

  // The next start fills the form with it.
  Type(loginPanel->usernameIF, "");
  Type(loginPanel->passwordIF, "");
  loginPanel->GetNamePassword();
  EXPECT_EQ(loginPanel->usernameIF.get()->GetComponent<engine::ui::UIInput>()->value(), "pilot");
  EXPECT_EQ(loginPanel->passwordIF.get()->GetComponent<engine::ui::UIInput>()->value(), password);
}

TEST_F(AccountFlowTest, ARefusedLoginRemembersNothingAndNothingStoredLeavesTheFormEmpty) {
  // Called before anything has been remembered, so the form must stay empty rather than show
  // leftovers.
  loginPanel->GetNamePassword();
  EXPECT_EQ(loginPanel->usernameIF.get()->GetComponent<engine::ui::UIInput>()->value(), "");
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  // No account of this name was registered, so the server refuses and neither the name nor the
  // password may be kept.
  SendLogin("nobody");
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  EXPECT_TRUE(Shown(loginPanel->infoLabel));
  EXPECT_FALSE(settings->Has("Name"));
  EXPECT_FALSE(credentials->Recall("Password"));
}

}  // namespace
}  // namespace kestrom::server
