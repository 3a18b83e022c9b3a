/*
 * Adds only a registered type of its own; sending and reply handling are inherited from
 * ChosenFriendRequest.
 */
#include "game/net/AcceptFriendRequest.h"

#include "engine/core/ComponentDescriptor.h"

namespace kestrom {

void AcceptFriendRequest::Describe(engine::ComponentDescriptor<AcceptFriendRequest>& d) {
  DescribeChosenFriendRequest(d);
}

KESTROM_REGISTER_COMPONENT(AcceptFriendRequest);

}  // namespace kestrom
