/*
 * Turns the typed text into an account id, sends it, and hands the returned friend list to the
 * friend screen. The error label is cleared at the start of a signed-in attempt and shown for
 * empty text, the player's own id or a Failed reply.
 */
#include "game/net/AddFriendRequest.h"

#include <charconv>
#include <string_view>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/ui/UIInput.h"
#include "game/net/FriendLookups.h"
#include "game/records/FriendList.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void AddFriendRequest::Describe(engine::ComponentDescriptor<AddFriendRequest>& d) {
  DescribeShellRequest(d);
  d.Field("idInput", &AddFriendRequest::idInput)
      .Field("friendID", &AddFriendRequest::friendID)
      .Field("friendManager", &AddFriendRequest::friendManager)
      .Field("labelError", &AddFriendRequest::labelError);
}

KESTROM_REGISTER_COMPONENT(AddFriendRequest);

namespace {

// The typed text as a whole 32-bit number: digits only (a sign allowed), nothing left over and
// nothing past the range; none otherwise.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and takes a minus but no plus: "-5" gives -5, while "+5" and " 5"
  // are errors. "12a" parses as 12 but stops at the a, so the end test below rejects it;
  // 2147483648 is out of range.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

void AddFriendRequest::DefaultRequest() {
  if (!SignedIn()) return;
  Show(labelError, false);
  const engine::Object* input = idInput.get();
  const auto* field = input ? input->GetComponent<engine::ui::UIInput>() : nullptr;
  const std::string text = field ? field->value() : std::string();
  if (text.empty()) {
    Show(labelError, true);
    return;
  }
  const auto id = WholeNumber(text);
  // Returns before friendID is assigned, so the field keeps the last id that was read.
  if (!id) return;
  friendID = *id;
  if (friendID == UserId()) {
    Show(labelError, true);
    return;
  }
  StartLoading();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::FriendID, friendID, false);
  Send(parameters);
}

void AddFriendRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  // Comes before the code is examined, so each return below leaves the overlay ended.
  EndLoading();
  const auto code = CodeOf(response);
  if (code == ReturnCode::Failed) {
    Show(labelError, true);
    return;
  }
  if (code != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto list = reader.Json<std::vector<FriendList>>(ParameterCode::FriendList);
  // Has to precede the use of *list, which may hold nothing after a damaged reply.
  if (Unreadable(reader)) return;
  if (UIFriendManager* screen = FriendScreenOf(world(), friendManager)) {
    // The list is moved, not copied, so it must not be read afterwards. It is stored before
    // InitFriendList so that the screen rebuilds with the new entries in place.
    screen->friendBag = std::move(*list);
    screen->CloseAddFriendPanel();
    screen->InitFriendList();
  }
  Show(labelError, false);
}

}  // namespace kestrom
