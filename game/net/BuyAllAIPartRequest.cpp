/*
 * Sends a card purchase and, on success, opens the shop's card result panel. It uses the same
 * parameter code as the single-card request, but its reply handling reads the user alone and
 * leaves the shop's card list as it is. The new user is stored before the shop screen and the
 * player manager refresh their amounts.
 */
#include "game/net/BuyAllAIPartRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/ShopLookups.h"
#include "game/records/ShopRecords.h"
#include "game/records/User.h"

namespace kestrom {

void BuyAllAIPartRequest::Describe(engine::ComponentDescriptor<BuyAllAIPartRequest>& d) {
  DescribeShellRequest(d);
  d.Field("buyAIPartID", &BuyAllAIPartRequest::buyAIPartID)
      .Field("uiShopManager", &BuyAllAIPartRequest::uiShopManager)
      .Field("shopManager", &BuyAllAIPartRequest::shopManager);
}

KESTROM_REGISTER_COMPONENT(BuyAllAIPartRequest);

void BuyAllAIPartRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::BuyAIPartID, buyAIPartID, false);
  Send(parameters);
}

void BuyAllAIPartRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  if (CodeOf(response) != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto user = reader.Json<User>(ParameterCode::User);
  // `user` is dereferenced below, so an unreadable one has to stop here, before the result panel
  // opens.
  if (Unreadable(reader)) return;
  PlayerManager* players = Players();
  if (players) players->user = *user;
  UIShopManager* screen = ShopScreenOf(world(), uiShopManager);
  // The shop screen may be absent; the user is still stored and SetGoldAndGem still runs.
  if (screen) {
    screen->SetGoldGem();
    screen->OpenAIGetPanel();
  }
  if (players) players->SetGoldAndGem();
}

}  // namespace kestrom
