#pragma once

#include <vector>

#include "game/records/FriendList.h"
#include "server/AccountStore.h"
#include "server/FriendStore.h"

namespace kestrom::server {

// The friend list records of an account as a reply carries them: both accounts as records
// without a password, the friend's id, the name the owner gave (or else the friend's own) and
// the status. `friendsOnly` keeps the accepted ones (status 2).
std::vector<FriendList> FriendListOf(AccountStore& accounts, FriendStore& friends, int userId,
                                     bool friendsOnly = false);

}  // namespace kestrom::server
