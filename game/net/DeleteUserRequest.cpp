#include "game/net/DeleteUserRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/net/ReconnectRequest.h"
#include "game/shell/StoredLogin.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void DeleteUserRequest::Describe(engine::ComponentDescriptor<DeleteUserRequest>& d) {
  DescribeShellRequest(d);
}

KESTROM_REGISTER_COMPONENT(DeleteUserRequest);

void DeleteUserRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  Send(ParameterDictionary{});
}

void DeleteUserRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  UIManager* shell = Shell(uiManager);
  if (shell) shell->LoadingEnd();
  if (CodeOf(response) != ReturnCode::Success) return;
  // The account is gone: nothing may sign it in again, neither the focus check's reconnection
  // nor the remembered password.
  if (shell) shell->isPeerHasUser = false;
  if (auto* reconnect = world().FindComponent<ReconnectRequest>()) {
    reconnect->loginSuccess = false;
    reconnect->UserID = 0;
  }
  ForgetStoredPassword(world());
  if (shell) shell->OpenReconnectUI();
}

}  // namespace kestrom
