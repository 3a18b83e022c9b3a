#pragma once

#include "game/net/ChosenFriendRequest.h"

namespace kestrom {

// Removes the friend the friend screen chose, on both sides.
class DeleteFriendRequest : public ChosenFriendRequest {
 public:
  static void Describe(engine::ComponentDescriptor<DeleteFriendRequest>& d);
};

}  // namespace kestrom
