/*
 * Splits a reward reply into two steps, decoding and storing, so that a caller can stop between
 * them with its records untouched.
 */
#include "game/net/RewardReply.h"

#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/shell/UIGetRewardManager.h"

namespace kestrom {

Result<NextEnemy> ReadNextEnemy(const ParameterDictionary& parameters) {
  auto user = ParameterTool::GetParameter<User>(parameters, ParameterCode::User, true);
  if (!user) return user.error();
  // Read before anything is stored: a good account with an unreadable enemy returns the enemy's
  // error and no half-filled NextEnemy.
  auto enemy = ParameterTool::GetParameter<Robot>(parameters, ParameterCode::RobotEnemy, true);
  if (!enemy) return enemy.error();
  return NextEnemy{std::move(user).value(), std::move(enemy).value()};
}

void StoreNextEnemy(PlayerManager& players, const NextEnemy& next) {
  players.GetEnemyDataFromServer(next.enemy);
  players.user = next.user;
}

UIGetRewardManager* RewardPanel(engine::World& world, const engine::ObjectHandle& reference) {
  // Several panels carry a reward face; only the scene's reference says which one is meant.
  (void)world;
  // There is no search of the world to fall back on, so callers must be ready for null.
  return ComponentOn<UIGetRewardManager>(reference);
}

}  // namespace kestrom
