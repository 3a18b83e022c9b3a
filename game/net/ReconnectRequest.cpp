/*
 * Sends the user id again to confirm the sign-in and acts on the answer. Success only marks the
 * shell's peer as having a user, while Failed restarts the connection and makes the player manager
 * exit. LoginRequest must have set loginSuccess and UserID beforehand.
 */
#include "game/net/ReconnectRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/net/ServerEngine.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void ReconnectRequest::Describe(engine::ComponentDescriptor<ReconnectRequest>& d) {
  DescribeRequest(d);
  d.Field("uiManager", &ReconnectRequest::uiManager)
      .Field("playerManager", &ReconnectRequest::playerManager)
      .Field("serverEngine", &ReconnectRequest::serverEngine);
}

KESTROM_REGISTER_COMPONENT(ReconnectRequest);

void ReconnectRequest::DefaultRequest() {
  // Returns before loading starts, since no reply would come to end it.
  if (!loginSuccess) return;
  if (UIManager* shell = Shell(uiManager)) shell->LoadingStart();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::UserID, UserID, false);
  Send(parameters);
}

void ReconnectRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  UIManager* shell = Shell(uiManager);
  if (shell) shell->LoadingEnd();
  // A number that names no ReturnCode matches none of the branches, so only the loading ends.
  const auto code = CodeOf(response);
  if (code == ReturnCode::Success) {
    if (shell) shell->isPeerHasUser = true;
  } else if (code == ReturnCode::Failed) {
    if (shell) shell->Reconnect();
    ServerEngine* engine = ComponentOn<ServerEngine>(serverEngine);
    // The scene reference comes first and the shared instance is the fallback; the result can
    // still be null.
    if (!engine) engine = ServerEngine::Instance(world());
    // The peer is replaced from inside its own response callback, which it allows.
    if (engine) engine->Reconnect();
    PlayerManager* players = ComponentOn<PlayerManager>(playerManager);
    if (!players) players = world().FindComponent<PlayerManager>();
    if (players) players->Exit();
  } else if (code == ReturnCode::NeedUpdate) {
    if (shell) shell->OpenNeedUpdateUI();
  }
}

}  // namespace kestrom
