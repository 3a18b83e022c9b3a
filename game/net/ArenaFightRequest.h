#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Fights an arena the server offered; its one or two robots come back and the arena battle
// starts.
class ArenaFightRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<ArenaFightRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  static constexpr int kGold = 20;  // more than this is needed

  int arenaID = 0;
  int robotNum = 1;  // the arena's robots, 1 or 2; kept between fights
  engine::ObjectHandle arenaManager;
  engine::ObjectHandle winRequest;
};

}  // namespace kestrom
