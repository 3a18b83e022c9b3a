/*
 * Buys one card from the offer and refreshes the shop from the reply. The request carries just
 * `buyAIPartID`. A success reply brings the updated user and a new card offer; both are stored
 * before the shop screen redraws its gold, gems and card panel.
 */
#include "game/net/BuyAIPartRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/ShopLookups.h"
#include "game/records/ShopRecords.h"
#include "game/records/User.h"

namespace kestrom {

void BuyAIPartRequest::Describe(engine::ComponentDescriptor<BuyAIPartRequest>& d) {
  DescribeShellRequest(d);
  d.Field("buyAIPartID", &BuyAIPartRequest::buyAIPartID)
      .Field("uiShopManager", &BuyAIPartRequest::uiShopManager)
      .Field("shopManager", &BuyAIPartRequest::shopManager);
}

KESTROM_REGISTER_COMPONENT(BuyAIPartRequest);

void BuyAIPartRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::BuyAIPartID, buyAIPartID, false);
  Send(parameters);
}

void BuyAIPartRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  // Any other code ends the loading state and leaves the user, the offer and the screen untouched.
  if (CodeOf(response) != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto user = reader.Json<User>(ParameterCode::User);
  auto cards = reader.Json<std::vector<TempShopAIPart>>(ParameterCode::ShopAIPartList);
  // Both parts must be readable; otherwise the new gold could be stored beside an outdated offer.
  if (Unreadable(reader)) return;
  PlayerManager* players = Players();
  if (players) players->user = *user;
  UIShopManager* screen = ShopScreenOf(world(), uiShopManager);
  // Replaces the whole offer rather than removing the card bought, and does so before
  // InitAIPartPanel so the panel can show the new list.
  if (ShopManager* shop = ShopListsOf(world(), shopManager)) shop->AIList = std::move(*cards);
  if (screen) {
    screen->SetGoldGem();
    screen->InitAIPartPanel();
  }
  if (players) players->SetGoldAndGem();
}

}  // namespace kestrom
