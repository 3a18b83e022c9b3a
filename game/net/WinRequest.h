#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/Robot.h"

namespace kestrom {

// What the game-win operation carries: the player's robot, the retry counter, the review of the
// beaten robot and the user id.
struct WinParameters {
  Robot robot;
  int retryTime = 0;
  int robotReviewData = 0;
  int userID = 0;
};

// Reports a won story battle. The battle fills it and calls DefaultRequest; the made requests
// wait in `outbox` for the server link, which sends them and applies the reply.
class WinRequest : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<WinRequest>& d);

  void DefaultRequest();
  // The parameters as they stand now; none (with a log line) when the player's robot cannot go
  // to the server or no user is logged in.
  std::optional<WinParameters> Parameters() const;

  engine::ObjectHandle playerManager;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle uiGetManager;
  int robotDBReview = 0;  // 1 good, 0 normal, -1 bad

  std::vector<WinParameters> outbox;
};

}  // namespace kestrom
