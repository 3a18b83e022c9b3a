#pragma once

#include <optional>
#include <string>

#include "game/records/User.h"

namespace kestrom {

// One entry of the friend list. `UserID` and `FriendID` hold whole account records despite their
// names; the friend's int id is `FriendIDint`.
struct FriendList {
  int ID = 0;
  std::optional<User> UserID;
  std::optional<User> FriendID;
  int FriendIDint = 0;
  std::optional<std::string> FriendName;
  int Status = 0;

  friend bool operator==(const FriendList&, const FriendList&) = default;
};

}  // namespace kestrom
