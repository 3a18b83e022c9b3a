#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct FriendList;

// A row of the friend list; its buttons pass the row's friend to the friend screen, the row's
// parent.
class UIItemFriendList : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemFriendList>& d);

  void InitFriendList(const FriendList& entry);
  void ChangeName();
  void Accept();
  void DeleteFriend();
  void FightFriend();

  engine::ObjectHandle labelFriendID;
  engine::ObjectHandle labelFriendName;
  engine::ObjectHandle labelApplying;
  engine::ObjectHandle buttonAcceptButton;
  engine::ObjectHandle buttonFight;
  int friendID = 0;
};

}  // namespace kestrom
