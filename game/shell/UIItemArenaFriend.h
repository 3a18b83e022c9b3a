#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct FriendList;

// A friend in the arena upload's second-robot picker.
class UIItemArenaFriend : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemArenaFriend>& d);

  void InitFriendList(const FriendList& entry);
  // Uploads with this friend's robot as the arena's second one.
  void SelectFriend();

  engine::ObjectHandle labelFriendID;
  engine::ObjectHandle labelFriendName;
  engine::ObjectHandle labelApplying;
  engine::ObjectHandle buttonAcceptButton;
  engine::ObjectHandle buttonFight;
  int friendID = 0;
};

}  // namespace kestrom
