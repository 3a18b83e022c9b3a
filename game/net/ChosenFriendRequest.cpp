/*
 * Sends the ID of the friend chosen on the friend screen and, on Success, replaces that screen's
 * list with the one returned. Derived requests inherit both steps.
 */
#include "game/net/ChosenFriendRequest.h"

#include "game/net/FriendLookups.h"
#include "game/records/FriendList.h"

namespace kestrom {

void ChosenFriendRequest::DefaultRequest() {
  if (!SignedIn()) return;
  // Looked up at each send, so a value set on the field beforehand is overwritten.
  friendID = ChosenFriend(world(), friendManager);
  StartLoading();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::FriendID, friendID, false);
  Send(parameters);
}

void ChosenFriendRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  if (CodeOf(response) != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto list = reader.Json<std::vector<FriendList>>(ParameterCode::FriendList);
  if (Unreadable(reader)) return;
  if (UIFriendManager* screen = FriendScreenOf(world(), friendManager)) {
    screen->friendBag = std::move(*list);
    screen->CloseChangeNamePanel();
    screen->InitFriendList();
  }
}

}  // namespace kestrom
