#include "game/net/AcceptFriendRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/net/FriendLookups.h"
#include "game/records/FriendList.h"

namespace kestrom {

void AcceptFriendRequest::Describe(engine::ComponentDescriptor<AcceptFriendRequest>& d) {
  DescribeShellRequest(d);
  d.Field("friendID", &AcceptFriendRequest::friendID)
      .Field("friendManager", &AcceptFriendRequest::friendManager);
}

KESTROM_REGISTER_COMPONENT(AcceptFriendRequest);

void AcceptFriendRequest::DefaultRequest() {
  if (!SignedIn()) return;
  friendID = ChosenFriend(world(), friendManager);
  StartLoading();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::FriendID, friendID, false);
  Send(parameters);
}

void AcceptFriendRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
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
