#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Claims the gems of a watched advert; the reply ends the overlay last.
class ADRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<ADRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle mmManager;
  engine::ObjectHandle label;  // the main menu's advert-bonus text
};

}  // namespace kestrom
