#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/Bag.h"
#include "game/records/InventoryItemDB.h"
#include "game/records/ProtocolCodes.h"

namespace kestrom {

// The request object of the making operation: three materials and a plan become one part.
// `BagManager::MakePLan` fills the inputs and calls `DefaultRequest`.
class MakePartRequest : public engine::Component {
 public:
  static constexpr OperationCode kOperation = OperationCode::MakePlan;

  // One packed value: integers as they are, records as their JSON text.
  struct Parameter {
    ParameterCode code;
    std::variant<int, std::string> value;
    friend bool operator==(const Parameter&, const Parameter&) = default;
  };

  static void Describe(engine::ComponentDescriptor<MakePartRequest>& d);

  // Checks the guards (signed in, a user to send for) and packs the parameters; true only when the
  // operation went out. Until the game has its server link nothing can be sent, which is
  // reported and answered with false.
  bool DefaultRequest();
  // The dictionary the operation carries, in key order.
  std::vector<Parameter> Pack(int userId) const;
  // The reply's work once its item list is decoded: reload the items, settle the held placement,
  // re-mark. Returns false (nothing changed) without an inventory store.
  bool ApplyReply(ReturnCode code, std::span<const InventoryItemDB> items);

  engine::ObjectHandle bagManager;
  engine::ObjectHandle planManager;  // the making screen
  int part1id = 0;
  int part2id = 0;
  int part3id = 0;
  int planid = 0;
  InventoryItemDB res;
  Bag bag;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle playerManager;
};

}  // namespace kestrom
