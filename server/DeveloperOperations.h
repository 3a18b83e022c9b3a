#pragma once

#include "server/GameServer.h"

namespace kestrom::server {

// The developer tools: a robot uploaded to the server's robot store, a robot made the base
// robot of a stage (0 to 10), every account's robot copied into the store, and the store's
// reviews reset. Refused unless the server runs for developers (`--developer`), and like every
// operation only on a signed-in connection.
class DeveloperOperations {
 public:
  static constexpr int kLastStage = 10;

  explicit DeveloperOperations(GameServer& game, bool enabled);
  static void Install(GameServer& game, bool enabled);

  Reply AddRobot(OperationContext& context);
  Reply UpdateBasicRobot(OperationContext& context);
  Reply CopyRobotToDB(OperationContext& context);
  Reply ResetRobotDBReview(OperationContext& context);

 private:
  GameServer& game_;
  bool enabled_;
};

}  // namespace kestrom::server
