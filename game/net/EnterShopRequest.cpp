/*
 * Loads everything the shop shows in one reply and spreads it over the shop lists, the shop screen
 * and, on Refresh, the user record and the gem panel. All values are decoded before the first
 * store, so an unreadable reply leaves the previous shop as it was. The shell gets the return code
 * last, when the lists and the refresh time are in place.
 */
#include "game/net/EnterShopRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/records/BagManager.h"
#include "game/records/DateTime.h"
#include "game/records/ShopRecords.h"
#include "game/records/User.h"
#include "game/shell/ShopManager.h"
#include "game/shell/UIGetRewardManager.h"
#include "game/shell/UIManager.h"
#include "game/shell/UIShopManager.h"

namespace kestrom {

void EnterShopRequest::Describe(engine::ComponentDescriptor<EnterShopRequest>& d) {
  DescribeShellRequest(d);
  d.Field("shopManager", &EnterShopRequest::shopManager)
      .Field("ShopGetPanel", &EnterShopRequest::ShopGetPanel)
      .Field("bagManager", &EnterShopRequest::bagManager)
      .Field("uiShopManager", &EnterShopRequest::uiShopManager);
}

KESTROM_REGISTER_COMPONENT(EnterShopRequest);

void EnterShopRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  Send(WithUserId());
}

void EnterShopRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  const auto code = CodeOf(response);
  ReplyReader reader(response.parameters);
  std::optional<User> user;
  std::optional<int> gems;
  // User and gems are read on Refresh only. On other codes both optionals stay empty, which does
  // not count as unreadable, and the matching test further down keeps them from being
  // dereferenced.
  if (code == ReturnCode::Refresh) {
    user = reader.Json<User>(ParameterCode::User);
    gems = reader.Amount(ParameterCode::GetGem);
  }
  auto parts = reader.Json<std::vector<TempShopPart>>(ParameterCode::ShopPartList);
  auto cards = reader.Json<std::vector<TempShopAIPart>>(ParameterCode::ShopAIPartList);
  auto plans = reader.Json<std::vector<TempShopPlan>>(ParameterCode::ShopPlanList);
  auto allCards = reader.Json<std::vector<ShopAIPart>>(ParameterCode::ShopAllAIPartList);
  auto allParts = reader.Json<std::vector<ShopPart>>(ParameterCode::ShopAllPartList);
  auto time = reader.Json<DateTime>(ParameterCode::RefreshTime);
  if (Unreadable(reader)) return;

  if (code == ReturnCode::Refresh) {
    if (PlayerManager* players = Players()) players->user = *user;
    // Found through its handle alone, with no search of the world as for the other managers, so
    // without that panel the gem amount is not displayed.
    if (auto* panel = ComponentOn<UIGetRewardManager>(ShopGetPanel)) panel->InitGem(*gems);
  }
  refreshTime = *time;
  engine::LogInfo("shop refresh time {}", FormatDateTime(refreshTime));
  ShopManager* shop = ComponentOn<ShopManager>(shopManager);
  if (!shop) shop = world().FindComponent<ShopManager>();
  // The offer and the full catalogues are replaced together, so positions in one never refer to
  // lists from an earlier reply.
  if (shop) {
    shop->partList = std::move(*parts);
    shop->AIList = std::move(*cards);
    shop->planList = std::move(*plans);
    shop->allAIPart = std::move(*allCards);
    shop->allPart = std::move(*allParts);
  }
  UIShopManager* screen = ComponentOn<UIShopManager>(uiShopManager);
  if (!screen) screen = world().FindComponent<UIShopManager>();
  if (screen) {
    screen->SetRefreshTime(refreshTime);
    // The count starts again from zero on each readable entry reply, whatever its code.
    screen->NumBuyItem = 0;
  }
  // The bag is looked up only for the log line; nothing in it changes here.
  const BagManager* bag = ComponentOn<BagManager>(bagManager);
  if (!bag) bag = world().FindComponent<BagManager>();
  engine::LogInfo("bag holds {} items", bag ? bag->bagListCount : 0);
  if (UIManager* shell = Shell(uiManager)) shell->EnterUIShop(response.returnCode);
}

}  // namespace kestrom
