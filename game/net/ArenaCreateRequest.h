#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Opens the player's arena, paid in gold.
class ArenaCreateRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<ArenaCreateRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  static constexpr int kGold = 1000;  // gold an arena costs

  engine::ObjectHandle mmManager;
};

}  // namespace kestrom
