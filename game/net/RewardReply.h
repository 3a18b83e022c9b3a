#pragma once

#include "engine/core/Handle.h"
#include "engine/link/Messages.h"
#include "game/net/ParameterTool.h"
#include "game/records/Robot.h"
#include "game/records/User.h"

namespace engine {
class World;
}

namespace kestrom {

class PlayerManager;
class UIGetRewardManager;

// The account and its next story enemy, as the win and skip replies bring them.
struct NextEnemy {
  User user;
  Robot enemy;
};

Result<NextEnemy> ReadNextEnemy(const ParameterDictionary& parameters);
// Robot slot 1 becomes the enemy, then the account is stored.
void StoreNextEnemy(PlayerManager& players, const NextEnemy& next);

// The reward popup a request fills, from its scene reference or else the scene's one.
UIGetRewardManager* RewardPanel(engine::World& world, const engine::ObjectHandle& reference);

}  // namespace kestrom
