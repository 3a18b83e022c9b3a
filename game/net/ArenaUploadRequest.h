#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Puts the player's robot (and a friend's as the second) up on the own arena under a name and
// a rule.
class ArenaUploadRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<ArenaUploadRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  static constexpr int kGold = 100;  // more than this is needed

  int rule = 0;
  engine::ObjectHandle arenaManager;
  std::string arenaName;
  int robot2UserID = 0;  // the friend whose robot is the second one; 0 for none
};

}  // namespace kestrom
