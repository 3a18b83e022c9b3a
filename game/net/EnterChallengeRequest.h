#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Enters the challenge screen with the day's three challenge robots and the ladder.
class EnterChallengeRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<EnterChallengeRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  static constexpr int kRefreshTimes = 3;  // refreshes the challenge needs

  engine::ObjectHandle mmManager;
  engine::ObjectHandle uiChallengeManager;
};

}  // namespace kestrom
