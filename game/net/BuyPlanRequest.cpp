/*
 * Sends the position held in buyPlanID and, on Success, swaps in the user record and the plan
 * offer that the reply carries. Both are decoded before either is stored, so an unreadable reply
 * ends the loading state and changes nothing else. The shop screen and the gold and gem figures
 * are redrawn last.
 */
#include "game/net/BuyPlanRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/ShopLookups.h"
#include "game/records/ShopRecords.h"
#include "game/records/User.h"

namespace kestrom {

void BuyPlanRequest::Describe(engine::ComponentDescriptor<BuyPlanRequest>& d) {
  DescribeShellRequest(d);
  d.Field("buyPlanID", &BuyPlanRequest::buyPlanID)
      .Field("uiShopManager", &BuyPlanRequest::uiShopManager)
      .Field("shopManager", &BuyPlanRequest::shopManager);
}

KESTROM_REGISTER_COMPONENT(BuyPlanRequest);

void BuyPlanRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::BuyPlanID, buyPlanID, false);
  Send(parameters);
}

void BuyPlanRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  if (CodeOf(response) != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto user = reader.Json<User>(ParameterCode::User);
  auto plans = reader.Json<std::vector<TempShopPlan>>(ParameterCode::ShopPlanList);
  // Has to stay ahead of the dereferences below: user and plans are known to hold values only once
  // this check has passed.
  if (Unreadable(reader)) return;
  PlayerManager* players = Players();
  if (players) players->user = *user;
  UIShopManager* screen = ShopScreenOf(world(), uiShopManager);
  if (ShopManager* shop = ShopListsOf(world(), shopManager)) shop->planList = std::move(*plans);
  if (screen) {
    // Runs after the stores above, so whatever the screen reads from the user or the plan list is
    // already the new state.
    screen->SetGoldGem();
    screen->InitPlanPanel();
  }
  if (players) players->SetGoldAndGem();
}

}  // namespace kestrom
