#pragma once

#include "server/ChallengeStore.h"
#include "server/GameServer.h"

namespace kestrom::server {

// The challenge entry: with enough refreshes, the day's three challenge robots (data) are
// issued, which the challenge win then pays once (ChallengeStore::Win). A refused entry still
// carries the robots and the ladder, which the client reads whatever the code.
class ChallengeOperations {
 public:
  explicit ChallengeOperations(GameServer& game);
  static void Install(GameServer& game);

  Reply EnterChallenge(OperationContext& context);

 private:
  GameServer& game_;
  ChallengeStore challenges_;
};

}  // namespace kestrom::server
