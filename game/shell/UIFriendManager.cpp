/*
 * Builds the friend rows from `friendBag` and turns row actions into server requests. An action
 * first leaves the chosen id in `friendID`, then starts the matching request component, whose
 * `DefaultRequest` takes no argument. The rows hang under this component's own object, and the
 * list is rebuilt only when `InitFriendList` is called, so a changed `friendBag` shows nothing
 * until then.
 */
#include "game/shell/UIFriendManager.h"

#include <fmt/format.h>

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/net/AcceptFriendRequest.h"
#include "game/net/DeleteFriendRequest.h"
#include "game/net/FightFriendRequest.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIItemFriendList.h"

namespace kestrom {

void UIFriendManager::Describe(engine::ComponentDescriptor<UIFriendManager>& d) {
  d.Field("panelAddFriend", &UIFriendManager::panelAddFriend)
      .Field("panelChangeName", &UIFriendManager::panelChangeName)
      .Field("playerManager", &UIFriendManager::playerManager)
      .Field("friendID", &UIFriendManager::friendID)
      .Field("itemFriendList", &UIFriendManager::itemFriendList)
      .Field("height", &UIFriendManager::height)
      .Field("padding", &UIFriendManager::padding)
      .Field("labelNoFriend", &UIFriendManager::labelNoFriend)
      .Field("userid", &UIFriendManager::userid)
      .Field("acceptFriendRequest", &UIFriendManager::acceptFriendRequest)
      .Field("deleteFriendRequest", &UIFriendManager::deleteFriendRequest)
      .Field("fightFriendRequest", &UIFriendManager::fightFriendRequest)
      .Operation("InitFriendList", &UIFriendManager::InitFriendList)
      .Operation("OpenAddFriendPnael", &UIFriendManager::OpenAddFriendPnael)
      .Operation("CloseAddFriendPanel", &UIFriendManager::CloseAddFriendPanel)
      .Operation("OpenChangeNamePanel", &UIFriendManager::OpenChangeNamePanel)
      .Operation("CloseChangeNamePanel", &UIFriendManager::CloseChangeNamePanel)
      .Operation("AcceptFriend", &UIFriendManager::AcceptFriend)
      .Operation("DeleteFriend", &UIFriendManager::DeleteFriend)
      .Operation("FightFriend", &UIFriendManager::FightFriend)
      .Operation("InitPanel", &UIFriendManager::InitPanel);
}

KESTROM_REGISTER_COMPONENT(UIFriendManager);

void UIFriendManager::InitFriendList() {
  const PlayerManager* players = ComponentOn<PlayerManager>(playerManager);
  if (!players) players = world().FindComponent<PlayerManager>();
  // With no player manager or no user yet, the label keeps its earlier text.
  if (players && players->user) SetLabelText(userid, fmt::format("{}", players->user->ID));
  Show(labelNoFriend, friendBag.empty());
  // Clearing comes before building; otherwise a second call would stack new rows on the old ones.
  // An empty bag ends here with no rows and the no-friend label showing.
  ClearRows(world(), handle());
  for (int i = 0; i < static_cast<int>(friendBag.size()); ++i) {
    // `dataFriend` is overwritten on each pass, so after the loop it holds the last entry of the
    // bag, not a selected friend.
    dataFriend = friendBag[static_cast<std::size_t>(i)];
    // With padding 15 and height 102, x is 15 - 16 = -1 and y runs 985, 883, 781 down the list.
    engine::Object* row =
        MakeRow(world(), itemFriendList, handle(), static_cast<float>(padding - 16),
                static_cast<float>(1000 - padding - i * height));
    if (auto* item = row ? row->GetComponent<UIItemFriendList>() : nullptr) {
      item->InitFriendList(dataFriend);
    }
  }
}

void UIFriendManager::OpenAddFriendPnael() {
  Show(panelAddFriend, true);
}

void UIFriendManager::CloseAddFriendPanel() {
  Show(panelAddFriend, false);
}

// Keeps the id while the panel is open, since the rename is confirmed later and the panel itself
// is not handed the id.
void UIFriendManager::OpenChangeNamePanel(int id) {
  friendID = id;
  Show(panelChangeName, true);
}

void UIFriendManager::CloseChangeNamePanel() {
  Show(panelChangeName, false);
}

// The id is stored before the request starts and stays stored even when no request component is
// found, in which case nothing is sent. `DeleteFriend` and `FightFriend` follow the same order.
void UIFriendManager::AcceptFriend(int id) {
  friendID = id;
  auto* request = ComponentOn<AcceptFriendRequest>(acceptFriendRequest);
  if (!request) request = world().FindComponent<AcceptFriendRequest>();
  if (request) request->DefaultRequest();
}

void UIFriendManager::DeleteFriend(int id) {
  friendID = id;
  auto* request = ComponentOn<DeleteFriendRequest>(deleteFriendRequest);
  if (!request) request = world().FindComponent<DeleteFriendRequest>();
  if (request) request->DefaultRequest();
}

void UIFriendManager::FightFriend(int id) {
  friendID = id;
  auto* request = ComponentOn<FightFriendRequest>(fightFriendRequest);
  if (!request) request = world().FindComponent<FightFriendRequest>();
  if (request) request->DefaultRequest();
}

// Closes both popups but leaves `friendID` and the rows as they are.
void UIFriendManager::InitPanel() {
  Show(panelAddFriend, false);
  Show(panelChangeName, false);
}

}  // namespace kestrom
