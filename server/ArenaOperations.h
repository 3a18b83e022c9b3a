#pragma once

#include "server/ArenaStore.h"
#include "server/FriendStore.h"
#include "server/GameServer.h"

namespace kestrom::server {

// The arena: opening one, entering the screen (which ends the runs whose time is up and offers
// other owners' arenas), putting robots up, fighting an offered arena, collecting a finished
// run's bonus once, and the replay of the fight that beat it. The fight's win is paid by the
// arena win (ArenaStore::WinFight).
class ArenaOperations {
 public:
  explicit ArenaOperations(GameServer& game);
  static void Install(GameServer& game);

  Reply ArenaCreate(OperationContext& context);
  Reply ArenaEnter(OperationContext& context);
  Reply ArenaUpload(OperationContext& context);
  Reply ArenaChallenge(OperationContext& context);
  Reply ArenaGet(OperationContext& context);
  Reply ArenaReplay(OperationContext& context);

 private:
  void EndRuns();
  Arena Record(const ArenaEntry& entry);

  GameServer& game_;
  ArenaStore arenas_;
  FriendStore friends_;
};

}  // namespace kestrom::server
