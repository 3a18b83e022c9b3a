/*
 * Joins an account's friend rows with the user records of both sides to build the list a reply
 * carries.
 */
#include "server/FriendListing.h"

namespace kestrom::server {

std::vector<FriendList> FriendListOf(AccountStore& accounts, FriendStore& friends, int userId,
                                     bool friendsOnly) {
  std::vector<FriendList> list;
  const auto owner = accounts.LoadUser(userId);
  for (const FriendRow& row : friends.List(userId)) {
    if (friendsOnly && row.status != 2) continue;
    const auto other = accounts.LoadUser(row.friendId);
    // A row whose friend cannot be loaded is left out, since the name fallback below reads the
    // loaded record.
    if (!other) continue;
    FriendList entry;
    entry.ID = row.id;
    entry.UserID = owner;
    entry.FriendID = other;
    entry.FriendIDint = row.friendId;
    entry.FriendName = row.name.empty() ? other->Username.value_or("") : row.name;
    entry.Status = row.status;
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace kestrom::server
