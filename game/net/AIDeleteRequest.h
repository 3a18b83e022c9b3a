#pragma once

#include "engine/core/Handle.h"
#include "game/net/Request.h"

namespace kestrom {

// Deletes the cards marked on the card deletion screen, by their server row ids.
class AIDeleteRequest : public Request {
 public:
  static void Describe(engine::ComponentDescriptor<AIDeleteRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle bagManager;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle aiDeleteManager;
  engine::ObjectHandle playerManager;
};

}  // namespace kestrom
