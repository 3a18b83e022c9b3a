/*
 * Takes the typed name, checks its length locally and sends it with the chosen friend's ID. On
 * Success the returned friend list replaces the screen's copy and the rename panel closes. The
 * same error label serves a name that is too long and a Failed answer from the server.
 */
#include "game/net/ChangeFriendNameRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Utf8.h"
#include "game/net/FriendLookups.h"
#include "game/records/FriendList.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void ChangeFriendNameRequest::Describe(engine::ComponentDescriptor<ChangeFriendNameRequest>& d) {
  DescribeShellRequest(d);
  d.Field("nameInput", &ChangeFriendNameRequest::nameInput)
      .Field("friendName", &ChangeFriendNameRequest::friendName)
      .Field("friendID", &ChangeFriendNameRequest::friendID)
      .Field("friendManager", &ChangeFriendNameRequest::friendManager)
      .Field("labelError", &ChangeFriendNameRequest::labelError);
}

KESTROM_REGISTER_COMPONENT(ChangeFriendNameRequest);

void ChangeFriendNameRequest::DefaultRequest() {
  // Clears the error left by an earlier attempt before the new name is judged.
  Show(labelError, false);
  const engine::Object* input = nameInput.get();
  const auto* field = input ? input->GetComponent<engine::ui::UIInput>() : nullptr;
  // With no input object or no UIInput on it the name is empty, which passes the length check.
  friendName = field ? field->value() : std::string();
  // Counted in code points, so seven Chinese characters are a name of seven.
  if (engine::ui::utf8::CodePointCount(friendName) > kNameLength) {
    // Seven code points pass and eight stop here. This comes before the signed-in check, so the
    // error shows even when signed out.
    Show(labelError, true);
    return;
  }
  if (!SignedIn()) return;
  friendID = ChosenFriend(world(), friendManager);
  StartLoading();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::FriendName, friendName, false);
  ParameterTool::AddParameter(parameters, ParameterCode::FriendID, friendID, false);
  Send(parameters);
}

void ChangeFriendNameRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  const auto code = CodeOf(response);
  // The rename panel is not closed on this path, so the player can correct the name and send
  // again.
  if (code == ReturnCode::Failed) {
    Show(labelError, true);
    return;
  }
  if (code != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto list = reader.Json<std::vector<FriendList>>(ParameterCode::FriendList);
  if (Unreadable(reader)) return;
  if (UIFriendManager* screen = FriendScreenOf(world(), friendManager)) {
    screen->friendBag = std::move(*list);
    screen->CloseChangeNamePanel();
    screen->InitFriendList();
  }
  Show(labelError, false);
}

}  // namespace kestrom
