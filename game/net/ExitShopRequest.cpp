/*
 * Tells the server the player is leaving and reloads the inventory from the bag and item list it
 * returns. The shell is given the return code after the reload, so the screen it changes to works
 * from the new inventory.
 */
#include "game/net/ExitShopRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/common/ComponentOn.h"
#include "game/records/Bag.h"
#include "game/records/BagManager.h"
#include "game/records/InventoryItemDB.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void ExitShopRequest::Describe(engine::ComponentDescriptor<ExitShopRequest>& d) {
  DescribeShellRequest(d);
  d.Field("bagManager", &ExitShopRequest::bagManager);
}

KESTROM_REGISTER_COMPONENT(ExitShopRequest);

void ExitShopRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  Send(ParameterDictionary{});
}

void ExitShopRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  // The bag reloads whatever the code; the screen changes only on Success.
  ReplyReader reader(response.parameters);
  auto bag = reader.Json<Bag>(ParameterCode::Bag);
  auto items = reader.Json<std::vector<InventoryItemDB>>(ParameterCode::ItemList);
  // Bag and items must both be readable, otherwise the inventory stays as it was and the shell is
  // not called.
  if (Unreadable(reader)) return;
  BagManager* store = ComponentOn<BagManager>(bagManager);
  if (!store) store = world().FindComponent<BagManager>();
  if (store) {
    store->BagDBToData(*bag);
    store->ListDBToBag(*items);
    // Runs last, once both the bag and the items have been replaced.
    store->InitData();
  }
  if (UIManager* shell = Shell(uiManager)) shell->ExitUIShopResponse(response.returnCode);
}

}  // namespace kestrom
