#pragma once

#include "game/net/ChosenFriendRequest.h"

namespace kestrom {

// Accepts the friend the friend screen chose.
class AcceptFriendRequest : public ChosenFriendRequest {
 public:
  static void Describe(engine::ComponentDescriptor<AcceptFriendRequest>& d);
};

}  // namespace kestrom
