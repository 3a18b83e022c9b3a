#include "game/net/ChallengeWinRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/RequestGuard.h"

namespace kestrom {

void ChallengeWinRequest::Describe(engine::ComponentDescriptor<ChallengeWinRequest>& d) {
  d.Field("uiManager", &ChallengeWinRequest::uiManager)
      .Field("playerManager", &ChallengeWinRequest::playerManager)
      .Field("uiGetManager", &ChallengeWinRequest::uiGetManager)
      .Field("uiChallengeManager", &ChallengeWinRequest::uiChallengeManager)
      .Operation("DefaultRequest", &ChallengeWinRequest::DefaultRequest);
}

KESTROM_REGISTER_COMPONENT(ChallengeWinRequest);

void ChallengeWinRequest::DefaultRequest() {
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  const DataPlayerPtr own = players ? players->Slot(PlayerManager::kPlayerSlot) : nullptr;
  if (!own) {
    engine::LogError("ChallengeWinRequest: no robot in slot 0; nothing sent");
    return;
  }
  const int userID = players->user ? players->user->ID : 0;
  engine::LogInfo("{}", own->robotScore);
  outbox.push_back({own->robotScore, userID});
}

}  // namespace kestrom
