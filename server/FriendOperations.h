#pragma once

#include "server/FriendStore.h"
#include "server/GameServer.h"

namespace kestrom::server {

// The friends: the list, asking another account by its id (never the own), accepting a request
// made to this account, removing a pair from both sides, the name this account lists a friend
// under, and a friendly fight against an accepted friend's robot.
class FriendOperations {
 public:
  static constexpr std::size_t kNameLength = 7;  // code points

  explicit FriendOperations(GameServer& game);
  static void Install(GameServer& game);

  Reply EnterFriend(OperationContext& context);
  Reply AddFriend(OperationContext& context);
  Reply AcceptFriend(OperationContext& context);
  Reply DeleteFriend(OperationContext& context);
  Reply ChangeFriendName(OperationContext& context);
  Reply FightFriend(OperationContext& context);

 private:
  Reply WithList(ReturnCode code, int userId);

  GameServer& game_;
  FriendStore friends_;
};

}  // namespace kestrom::server
