/*
 * Fills a friend row according to the status of its record and forwards the row's actions to the
 * friend screen. InitFriendList stores the friend id and picks which of three controls is visible.
 * The four actions then find the screen and pass that id, so the row has to be filled before they
 * are used.
 */
#include "game/shell/UIItemFriendList.h"

#include <fmt/format.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/records/FriendList.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIFriendManager.h"

namespace kestrom {

void UIItemFriendList::Describe(engine::ComponentDescriptor<UIItemFriendList>& d) {
  d.Field("labelFriendID", &UIItemFriendList::labelFriendID)
      .Field("labelFriendName", &UIItemFriendList::labelFriendName)
      .Field("labelApplying", &UIItemFriendList::labelApplying)
      .Field("buttonAcceptButton", &UIItemFriendList::buttonAcceptButton)
      .Field("buttonFight", &UIItemFriendList::buttonFight)
      .Field("friendID", &UIItemFriendList::friendID)
      .Operation("ChangeName", &UIItemFriendList::ChangeName)
      .Operation("Accept", &UIItemFriendList::Accept)
      .Operation("DeleteFriend", &UIItemFriendList::DeleteFriend)
      .Operation("FightFriend", &UIItemFriendList::FightFriend);
}

KESTROM_REGISTER_COMPONENT(UIItemFriendList);

void UIItemFriendList::InitFriendList(const FriendList& entry) {
  friendID = entry.FriendIDint;
  SetLabelText(labelFriendID, fmt::format("{}", friendID));
  SetLabelText(labelFriendName, entry.FriendName.value_or(""));
  // Each handled status shows one control and sets the other two as well, so a refilled row drops
  // its old state: going from 1 to 2 hides the accept button and shows the fight button.
  switch (entry.Status) {
    case 0:
      Show(labelApplying, true);
      Show(buttonAcceptButton, false);
      Show(buttonFight, false);
      break;
    case 1:
      Show(labelApplying, false);
      Show(buttonAcceptButton, true);
      Show(buttonFight, false);
      break;
    case 2:
      Show(labelApplying, false);
      Show(buttonAcceptButton, false);
      Show(buttonFight, true);
      break;
    default:
      break;
  }
}

namespace {

// Looks just one level up, so the row must sit directly under the object that carries the screen.
// Otherwise the result is null and the row's actions do nothing.
UIFriendManager* ScreenOf(engine::Object& row) {
  engine::Object* parent = row.parent();
  return parent ? parent->GetComponent<UIFriendManager>() : nullptr;
}

}  // namespace

void UIItemFriendList::ChangeName() {
  if (UIFriendManager* screen = ScreenOf(object())) screen->OpenChangeNamePanel(friendID);
}
void UIItemFriendList::Accept() {
  if (UIFriendManager* screen = ScreenOf(object())) screen->AcceptFriend(friendID);
}
void UIItemFriendList::DeleteFriend() {
  if (UIFriendManager* screen = ScreenOf(object())) screen->DeleteFriend(friendID);
}
void UIItemFriendList::FightFriend() {
  if (UIFriendManager* screen = ScreenOf(object())) screen->FightFriend(friendID);
}

}  // namespace kestrom
