#pragma once

#include "server/GameServer.h"

namespace kestrom::server {

// The advert reward and the account's deletion. The advert pays only while the account's
// `User.AD` is set, and clears it once the day's adverts are used; the deletion removes the
// account with every row that names it and unbinds the connection.
class AccountOperations {
 public:
  explicit AccountOperations(GameServer& game);
  static void Install(GameServer& game);

  Reply Advert(OperationContext& context);
  Reply DeleteUser(OperationContext& context);

 private:
  GameServer& game_;
};

}  // namespace kestrom::server
