#include "game/net/ArenaWinRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/RequestGuard.h"

namespace kestrom {

void ArenaWinRequest::Describe(engine::ComponentDescriptor<ArenaWinRequest>& d) {
  d.Field("uiManager", &ArenaWinRequest::uiManager)
      .Field("playerManager", &ArenaWinRequest::playerManager)
      .Field("uiGetManager", &ArenaWinRequest::uiGetManager)
      .Field("arenaID", &ArenaWinRequest::arenaID)
      .Operation("DefaultRequest", &ArenaWinRequest::DefaultRequest);
}

KESTROM_REGISTER_COMPONENT(ArenaWinRequest);

void ArenaWinRequest::DefaultRequest() {
  if (!IsSignedIn(world(), uiManager)) return;
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  if (!players || !players->user) {
    engine::LogError("ArenaWinRequest: no logged-in user; nothing sent");
    return;
  }
  outbox.push_back({arenaID, players->user->ID});
}

}  // namespace kestrom
