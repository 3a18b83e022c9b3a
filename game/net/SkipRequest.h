#pragma once

#include "engine/core/Handle.h"
#include "game/net/Request.h"

namespace kestrom {

// Skips the day's enemy: the server issues the next one, unpaid.
class SkipRequest : public Request {
 public:
  static void Describe(engine::ComponentDescriptor<SkipRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle playerManager;
  engine::ObjectHandle uiManager;
};

}  // namespace kestrom
