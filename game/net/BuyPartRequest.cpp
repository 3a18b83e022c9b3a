/*
 * Buys a part by its position and shows it. The request sends the user's id and `buyPartID`. A
 * success reply carries the updated user, which is stored first; the shop screen then opens the
 * panel for the part, refreshes its amounts and rebuilds its part list.
 */
#include "game/net/BuyPartRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/ShopLookups.h"
#include "game/records/ShopRecords.h"
#include "game/records/User.h"

namespace kestrom {

void BuyPartRequest::Describe(engine::ComponentDescriptor<BuyPartRequest>& d) {
  DescribeShellRequest(d);
  d.Field("buyPartID", &BuyPartRequest::buyPartID)
      .Field("uiShopManager", &BuyPartRequest::uiShopManager)
      .Field("shopManager", &BuyPartRequest::shopManager);
}

KESTROM_REGISTER_COMPONENT(BuyPartRequest);

void BuyPartRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  ParameterDictionary parameters = WithUserId();
  ParameterTool::AddParameter(parameters, ParameterCode::BuyPartID, buyPartID, false);
  Send(parameters);
}

void BuyPartRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  if (CodeOf(response) != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto user = reader.Json<User>(ParameterCode::User);
  // An unreadable user ends the handling with no panel opened and the old user kept.
  if (Unreadable(reader)) return;
  PlayerManager* players = Players();
  if (players) players->user = *user;
  UIShopManager* screen = ShopScreenOf(world(), uiShopManager);
  if (screen) {
    // The part shown is the one at the position sent; the screen checks it against its list.
    screen->OpenPartGetPanel(buyPartID);
    screen->SetGoldGem();
    screen->InitPartPanel();
  }
  if (players) players->SetGoldAndGem();
}

}  // namespace kestrom
