/*
 * Only describes and registers the component; sending and response handling are inherited
 * unchanged from ChosenFriendRequest.
 */
#include "game/net/DeleteFriendRequest.h"

#include "engine/core/ComponentDescriptor.h"

namespace kestrom {

void DeleteFriendRequest::Describe(engine::ComponentDescriptor<DeleteFriendRequest>& d) {
  DescribeChosenFriendRequest(d);
}

KESTROM_REGISTER_COMPONENT(DeleteFriendRequest);

}  // namespace kestrom
