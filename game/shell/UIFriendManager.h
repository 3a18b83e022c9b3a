#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/FriendList.h"

namespace kestrom {

// The friend list: one row per relation (waiting, to accept, friends), each with the action
// that fits it, a rename and a removal. The rows are the children of this component's object;
// the friend replies store the server's list here and rebuild it.
class UIFriendManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIFriendManager>& d);

  void InitFriendList();
  void OpenAddFriendPnael();
  void CloseAddFriendPanel();
  void OpenChangeNamePanel(int id);
  void CloseChangeNamePanel();
  void AcceptFriend(int id);
  void DeleteFriend(int id);
  void FightFriend(int id);
  void InitPanel();

  engine::ObjectHandle panelAddFriend;
  engine::ObjectHandle panelChangeName;
  engine::ObjectHandle playerManager;
  int friendID = 0;  // the friend the last row action chose
  std::string itemFriendList = "UIItemFriendList";
  std::vector<FriendList> friendBag;
  FriendList dataFriend;
  int height = 102;
  int padding = 15;
  engine::ObjectHandle labelNoFriend;
  engine::ObjectHandle userid;
  engine::ObjectHandle acceptFriendRequest;
  engine::ObjectHandle deleteFriendRequest;
  engine::ObjectHandle fightFriendRequest;
};

}  // namespace kestrom
