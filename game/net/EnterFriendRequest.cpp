/*
 * Asks for the friend list with an empty request, hands it to the friend screen and passes the
 * return code to the shell. The list is stored before the shell is called, so a screen opened
 * there finds the new entries.
 */
#include "game/net/EnterFriendRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/net/FriendLookups.h"
#include "game/records/FriendList.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void EnterFriendRequest::Describe(engine::ComponentDescriptor<EnterFriendRequest>& d) {
  DescribeShellRequest(d);
  d.Field("friendManager", &EnterFriendRequest::friendManager);
}

KESTROM_REGISTER_COMPONENT(EnterFriendRequest);

void EnterFriendRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  Send(ParameterDictionary{});
}

void EnterFriendRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  // Stored whatever the code; the screen opens on Success only.
  ReplyReader reader(response.parameters);
  auto list = reader.Json<std::vector<FriendList>>(ParameterCode::FriendList);
  // An unreadable list leaves the old one in place and the shell is not called.
  if (Unreadable(reader)) return;
  if (UIFriendManager* screen = FriendScreenOf(world(), friendManager)) {
    screen->friendBag = std::move(*list);
  }
  if (UIManager* shell = Shell(uiManager)) shell->EnterFriendUI(response.returnCode);
}

}  // namespace kestrom
