#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"

namespace kestrom::server {

// One side of a friendship as the server keeps it: the owner's row about the other account.
// Status 0: asked by the owner, waiting; 1: asked by the other, to accept; 2: friends.
struct FriendRow {
  int id = 0;
  int userId = 0;
  int friendId = 0;
  std::string name;  // the name the owner gave; empty shows the account's own
  int status = 0;
};

// The friend pairs: each friendship is two rows, one per side.
class FriendStore {
 public:
  explicit FriendStore(Database& database);

  std::vector<FriendRow> List(int userId);
  std::optional<FriendRow> Find(int userId, int friendId);
  // A new pair: the asker's row waits (0), the other's is to accept (1).
  bool AddPair(int askerId, int otherId);
  bool SetStatusBoth(int userId, int friendId, int status);
  bool DeletePair(int userId, int friendId);
  bool Rename(int userId, int friendId, const std::string& name);
  bool DeleteUser(int userId);

 private:
  Database& database_;
};

}  // namespace kestrom::server
