#pragma once

#include <span>

#include "engine/core/Handle.h"
#include "game/net/Request.h"
#include "game/records/Bag.h"
#include "game/records/InventoryItemDB.h"

namespace kestrom {

// The request object of the making operation: three materials and a plan become one part.
// `BagManager::MakePLan` fills the inputs and calls `DefaultRequest`.
class MakePartRequest : public Request {
 public:
  static void Describe(engine::ComponentDescriptor<MakePartRequest>& d);

  // Checks the guards (signed in, a user to send for), packs and sends; `lastSent` says whether
  // the peer took it, and only then does the inventory store hold the making.
  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;
  // The dictionary the operation carries.
  ParameterDictionary Pack(int userId) const;
  // The reply's work once its item list is decoded: reload the items, settle the held placement,
  // re-mark, select plan 0; the made-part panel opens on Success only. Returns false (nothing
  // changed) without an inventory store.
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

  bool lastSent = false;
};

}  // namespace kestrom
