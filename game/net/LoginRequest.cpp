/*
 * Sends the login form's values and spreads a successful reply over the player, menu, shell and
 * reconnect objects. ReadLoginReply decodes the complete reply first, and OnOperationResponse then
 * stores the data before it calls the methods that update the screens. Success also arms
 * ReconnectRequest, which sends nothing until its loginSuccess is set. Scene objects that cannot
 * be found are skipped one by one, so the rest of the reply is still applied.
 */
#include "game/net/LoginRequest.h"

#include <optional>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/net/ReconnectRequest.h"
#include "game/records/DateTime.h"
#include "game/records/Robot.h"
#include "game/records/User.h"
#include "game/shell/MM_manager.h"
#include "game/shell/UILoginPanel.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void LoginRequest::Describe(engine::ComponentDescriptor<LoginRequest>& d) {
  DescribeRequest(d);
  d.Field("version", &LoginRequest::version)
      .Field("loginPanel", &LoginRequest::loginPanel)
      .Field("playerManager", &LoginRequest::playerManager)
      .Field("uiManager", &LoginRequest::uiManager)
      .Field("mmManager", &LoginRequest::mmManager)
      .Field("reconnectRequest", &LoginRequest::reconnectRequest);
}

KESTROM_REGISTER_COMPONENT(LoginRequest);

void LoginRequest::DefaultRequest() {
  if (UIManager* shell = Shell(uiManager)) shell->LoadingStart();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::Username, Username, false);
  ParameterTool::AddParameter(parameters, ParameterCode::Password, Password, false);
  // AddParameter picks the wire kind from the C++ type, so version has to stay a float: a double
  // would match none of its plain forms and be refused.
  ParameterTool::AddParameter(parameters, ParameterCode::Version, version, false);
  Send(parameters);
}

namespace {

// Everything a Success reply gives, read before anything is stored.
struct LoginReply {
  User user;
  Robot robot;
  Robot enemy;
  // Empty when the user is still in the tutorial, because the time is not read then.
  std::optional<DateTime> refreshTime;
};

Result<LoginReply> ReadLoginReply(const ParameterDictionary& parameters) {
  LoginReply reply;
  auto user = ParameterTool::GetParameter<User>(parameters, ParameterCode::User, true);
  if (!user) return user.error();
  auto robot = ParameterTool::GetParameter<Robot>(parameters, ParameterCode::Robot, true);
  if (!robot) return robot.error();
  auto enemy = ParameterTool::GetParameter<Robot>(parameters, ParameterCode::RobotEnemy, true);
  if (!enemy) return enemy.error();
  reply.user = std::move(user).value();
  reply.robot = std::move(robot).value();
  reply.enemy = std::move(enemy).value();
  // The user has to be decoded before this point, since its IsInTutorial decides whether
  // RefreshTime is required. Outside the tutorial a missing time fails the whole reply; inside it
  // the parameter is ignored.
  if (!reply.user.IsInTutorial) {
    auto time = ParameterTool::GetParameter<DateTime>(parameters, ParameterCode::RefreshTime, true);
    if (!time) return time.error();
    reply.refreshTime = time.value();
  }
  return reply;
}

}  // namespace

void LoginRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  UIManager* shell = Shell(uiManager);
  // Done before any branch or early return, so each outcome ends the loading that DefaultRequest
  // started.
  if (shell) shell->LoadingEnd();
  auto* panel = ComponentOn<UILoginPanel>(loginPanel);
  const auto code = CodeOf(response);
  // Starts as the raw number, so a code that names no ReturnCode still reaches the panel
  // unchanged.
  int shown = response.returnCode;
  if (code == ReturnCode::NeedUpdate && shell) shell->OpenNeedUpdateUI();
  if (code == ReturnCode::Success) {
    // Decoded whole first: a reply with a missing or unreadable part stores nothing at all.
    Result<LoginReply> reply = ReadLoginReply(response.parameters);
    if (!reply) {
      ReportUnreadable(reply.error());
      // The server said Success but nothing was stored, so the panel is told Failed instead of the
      // code received.
      if (panel) panel->OnLoginResponse(static_cast<int>(ReturnCode::Failed));
      return;
    }
    LoginReply& r = reply.value();
    PlayerManager* players = ComponentOn<PlayerManager>(playerManager);
    if (!players) players = world().FindComponent<PlayerManager>();
    if (players) {
      players->GetDataFromServer(r.robot);
      players->GetEnemyDataFromServer(r.enemy);
      players->user = r.user;
    }
    auto* menu = ComponentOn<MM_manager>(mmManager);
    // When the reply has no time, the menu keeps the one it had.
    if (r.refreshTime && menu) menu->refreshTime = *r.refreshTime;
    // These calls wait until the robots, the user and the refresh time are in place, so they run
    // on the new data.
    if (players) {
      players->SetGoldAndGem();
      players->SetHintText();
    }
    if (panel) panel->SetNamePassword();
    if (menu) menu->SetArenaButton();
    if (auto* reconnect = ComponentOn<ReconnectRequest>(reconnectRequest)) {
      // ReconnectRequest::DefaultRequest checks the flag and sends the id, so the two are set
      // together.
      reconnect->loginSuccess = true;
      reconnect->UserID = r.user.ID;
    }
    if (shell) shell->isPeerHasUser = true;
    shown = static_cast<int>(ReturnCode::Success);
  }
  if (panel) panel->OnLoginResponse(shown);
}

}  // namespace kestrom
