/*
 * Sends an arena entry, made of a name, a rule and a friend's id, once the local gold check
 * passes. The success reply carries the charged player's record and the new arena. Both are read
 * before either is stored; the screen then refreshes its button, closes the friend panel and
 * updates its gold label and refresh time.
 */
#include "game/net/ArenaUploadRequest.h"

#include <fmt/format.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/records/Arena.h"
#include "game/records/User.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIArenaManager.h"

namespace kestrom {

void ArenaUploadRequest::Describe(engine::ComponentDescriptor<ArenaUploadRequest>& d) {
  DescribeShellRequest(d);
  d.Field("rule", &ArenaUploadRequest::rule)
      .Field("arenaManager", &ArenaUploadRequest::arenaManager)
      .Field("arenaName", &ArenaUploadRequest::arenaName)
      .Field("robot2UserID", &ArenaUploadRequest::robot2UserID);
}

KESTROM_REGISTER_COMPONENT(ArenaUploadRequest);

namespace {

// Falls back to a search of the world if the reference has no such component. The result can be
// null, so callers test it.
UIArenaManager* Screen(engine::World& world, const engine::ObjectHandle& reference) {
  if (auto* found = ComponentOn<UIArenaManager>(reference)) return found;
  return world.FindComponent<UIArenaManager>();
}

}  // namespace

void ArenaUploadRequest::DefaultRequest() {
  // Exactly 100 gold is refused and 101 passes; unknown gold counts as 0 and ends in the same
  // error.
  if (Gold().value_or(0) <= kGold) {
    if (UIArenaManager* screen = Screen(world(), arenaManager)) screen->UpdateError();
    return;
  }
  if (!SignedIn()) return;
  StartLoading();
  ParameterDictionary parameters = WithUserId();
  ParameterTool::AddParameter(parameters, ParameterCode::ArenaName, arenaName, false);
  ParameterTool::AddParameter(parameters, ParameterCode::ArenaRobotRule, rule, false);
  // Sent even when it is 0, so the server gets the parameter for an entry with no friend's robot
  // too.
  ParameterTool::AddParameter(parameters, ParameterCode::FriendID, robot2UserID, false);
  Send(parameters);
}

void ArenaUploadRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  const auto code = CodeOf(response);
  if (code == ReturnCode::Failed) {
    engine::LogInfo("上传失败");
    return;
  }
  if (code != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto user = reader.Json<User>(ParameterCode::User);
  auto arena = reader.Json<Arena>(ParameterCode::Arena);
  // Guards the dereferences of both records, so a bad arena record also keeps the new user from
  // being stored.
  if (Unreadable(reader)) return;
  PlayerManager* players = Players();
  if (players) players->user = *user;
  UIArenaManager* screen = Screen(world(), arenaManager);
  if (screen) {
    // The new arena goes in before SetArenaButton so that the button can follow the new state.
    screen->userArenaData = *arena;
    screen->SetArenaButton();
    screen->CloseFriendPanel();
  }
  if (players) players->SetGoldAndGem();
  if (screen) {
    SetLabelText(screen->userGold, fmt::format("{}", user->Gold));
    screen->SetRefreshTime();
  }
}

}  // namespace kestrom
