#include "game/net/WinRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/RequestGuard.h"

namespace kestrom {

void WinRequest::Describe(engine::ComponentDescriptor<WinRequest>& d) {
  d.Field("playerManager", &WinRequest::playerManager)
      .Field("uiManager", &WinRequest::uiManager)
      .Field("uiGetManager", &WinRequest::uiGetManager)
      .Field("robotDBReview", &WinRequest::robotDBReview)
      .Operation("DefaultRequest", &WinRequest::DefaultRequest);
}

KESTROM_REGISTER_COMPONENT(WinRequest);

std::optional<WinParameters> WinRequest::Parameters() const {
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  if (!players || !players->user) {
    engine::LogError("WinRequest: no logged-in user; nothing to report");
    return std::nullopt;
  }
  const DataPlayerPtr own = players->Slot(PlayerManager::kPlayerSlot);
  std::optional<Robot> robot = own ? players->DataToRobot(*own) : std::nullopt;
  if (!robot) {
    engine::LogError("WinRequest: the player's robot cannot go to the server; nothing sent");
    return std::nullopt;
  }
  return WinParameters{*robot, players->retryTime, robotDBReview, players->user->ID};
}

void WinRequest::DefaultRequest() {
  if (!IsSignedIn(world(), uiManager)) return;
  if (auto parameters = Parameters()) outbox.push_back(std::move(*parameters));
}

}  // namespace kestrom
