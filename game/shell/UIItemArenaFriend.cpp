/*
 * Fills a friend row from its record and, on SelectFriend, hands the stored id to the arena screen
 * found above the row. InitFriendList has to run first, because SelectFriend passes on whatever
 * friendID holds, and that starts at 0.
 */
#include "game/shell/UIItemArenaFriend.h"

#include <fmt/format.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/records/FriendList.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIArenaManager.h"

namespace kestrom {

void UIItemArenaFriend::Describe(engine::ComponentDescriptor<UIItemArenaFriend>& d) {
  d.Field("labelFriendID", &UIItemArenaFriend::labelFriendID)
      .Field("labelFriendName", &UIItemArenaFriend::labelFriendName)
      .Field("labelApplying", &UIItemArenaFriend::labelApplying)
      .Field("buttonAcceptButton", &UIItemArenaFriend::buttonAcceptButton)
      .Field("buttonFight", &UIItemArenaFriend::buttonFight)
      .Field("friendID", &UIItemArenaFriend::friendID)
      .Operation("SelectFriend", &UIItemArenaFriend::SelectFriend);
}

KESTROM_REGISTER_COMPONENT(UIItemArenaFriend);

void UIItemArenaFriend::InitFriendList(const FriendList& entry) {
  friendID = entry.FriendIDint;
  SetLabelText(labelFriendID, fmt::format("{}", friendID));
  // A record without a name gives an empty label, so a refilled row does not keep the previous
  // friend's name.
  SetLabelText(labelFriendName, entry.FriendName.value_or(""));
}

void UIItemArenaFriend::SelectFriend() {
  if (UIArenaManager* screen = ArenaScreenAbove(object())) screen->SetRobot2UserID(friendID);
}

}  // namespace kestrom
