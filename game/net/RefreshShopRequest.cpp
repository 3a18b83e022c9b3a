/*
 * Asks for a new shop offer and replaces the stored user and the three shop lists with the reply.
 * All four values are decoded before any is stored, and the screen is refreshed last so that it
 * follows the new lists.
 */
#include "game/net/RefreshShopRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/ShopLookups.h"
#include "game/records/ShopRecords.h"
#include "game/records/User.h"

namespace kestrom {

void RefreshShopRequest::Describe(engine::ComponentDescriptor<RefreshShopRequest>& d) {
  DescribeShellRequest(d);
  d.Field("uiShopManager", &RefreshShopRequest::uiShopManager)
      .Field("shopManager", &RefreshShopRequest::shopManager);
}

KESTROM_REGISTER_COMPONENT(RefreshShopRequest);

void RefreshShopRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  Send(WithUserId());
}

void RefreshShopRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  // Any other code leaves the user, the lists and the screen as they were.
  if (CodeOf(response) != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto user = reader.Json<User>(ParameterCode::User);
  auto parts = reader.Json<std::vector<TempShopPart>>(ParameterCode::ShopPartList);
  auto cards = reader.Json<std::vector<TempShopAIPart>>(ParameterCode::ShopAIPartList);
  auto plans = reader.Json<std::vector<TempShopPlan>>(ParameterCode::ShopPlanList);
  // One test covers the four reads above. It must stay ahead of the dereferences below, which
  // assume that each value was read.
  if (Unreadable(reader)) return;
  if (PlayerManager* players = Players()) players->user = *user;
  // The lists and the screen are looked up separately, so either can be absent without stopping
  // the other.
  if (ShopManager* shop = ShopListsOf(world(), shopManager)) {
    shop->partList = std::move(*parts);
    shop->AIList = std::move(*cards);
    shop->planList = std::move(*plans);
  }
  if (UIShopManager* screen = ShopScreenOf(world(), uiShopManager)) screen->RefreshShopRes();
}

}  // namespace kestrom
