/*
 * Runs the shop screen: it builds the part, AI and plan tabs, checks purchases before requesting
 * them, and opens the hint panels. Each tab joins ShopManager's offers with the DataBase
 * catalogue, the offer giving price and sold state and the catalogue the rest. An offer's position
 * in its list is the shop ID: rows receive it when they are built, and the Buy and Hint methods
 * use it as an index into the same list. Descriptions are filled in by a delayed call after the
 * preview robot has been set.
 */
#include "game/shell/UIShopManager.h"

#include <fmt/format.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/net/BuyAllAIPartRequest.h"
#include "game/net/BuyPartRequest.h"
#include "game/net/BuyPlanRequest.h"
#include "game/net/RefreshShopRequest.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "game/shell/ElapsedTime.h"
#include "game/shell/ListRows.h"
#include "game/shell/PreviewRobot.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/ShopManager.h"
#include "game/shell/UIItemShopAIPart.h"
#include "game/shell/UIItemShopPart.h"
#include "game/shell/UIItemShopPlan.h"
#include "game/shell/UIShopHintPanels.h"

namespace kestrom {

// "SetPartDes" and "SetPlanDes" are also passed to CallLater as strings further down, so renaming
// either operation means changing both places.
void UIShopManager::Describe(engine::ComponentDescriptor<UIShopManager>& d) {
  d.Field("shopManager", &UIShopManager::shopManager)
      .Field("uiManager", &UIShopManager::uiManager)
      .Field("partTemplate", &UIShopManager::partTemplate)
      .Field("AIpartTemplate", &UIShopManager::AIpartTemplate)
      .Field("planTemplate", &UIShopManager::planTemplate)
      .Field("itemDatabase", &UIShopManager::itemDatabase)
      .Field("panelPart", &UIShopManager::panelPart)
      .Field("panelAI", &UIShopManager::panelAI)
      .Field("panelPlan", &UIShopManager::panelPlan)
      .Field("maxColumns", &UIShopManager::maxColumns)
      .Field("maxColumnsAI", &UIShopManager::maxColumnsAI)
      .Field("maxColumnsPlan", &UIShopManager::maxColumnsPlan)
      .Field("padding", &UIShopManager::padding)
      .Field("width_part", &UIShopManager::width_part)
      .Field("height_part", &UIShopManager::height_part)
      .Field("width_part_AI", &UIShopManager::width_part_AI)
      .Field("height_part_AI", &UIShopManager::height_part_AI)
      .Field("width_plan", &UIShopManager::width_plan)
      .Field("height_plan", &UIShopManager::height_plan)
      .Field("playerManager", &UIShopManager::playerManager)
      .Field("goldLabel", &UIShopManager::goldLabel)
      .Field("gemLabel", &UIShopManager::gemLabel)
      .Field("buyPartRequest", &UIShopManager::buyPartRequest)
      .Field("buyAIPartRequest", &UIShopManager::buyAIPartRequest)
      .Field("buyPlanRequest", &UIShopManager::buyPlanRequest)
      .Field("buyAllAIPartRequest", &UIShopManager::buyAllAIPartRequest)
      .Field("shopGetPanel", &UIShopManager::shopGetPanel)
      .Field("NewPartHint", &UIShopManager::NewPartHint)
      .Field("NewAIHint", &UIShopManager::NewAIHint)
      .Field("NewPlanHint", &UIShopManager::NewPlanHint)
      .Field("planHintPanel", &UIShopManager::planHintPanel)
      .Field("partHintPanel", &UIShopManager::partHintPanel)
      .Field("playerReview", &UIShopManager::playerReview)
      .Field("buttonRefresh", &UIShopManager::buttonRefresh)
      .Field("refreshRequest", &UIShopManager::refreshRequest)
      .Field("LabelRefreshTime", &UIShopManager::LabelRefreshTime)
      .Field("panelRefreshShop", &UIShopManager::panelRefreshShop)
      .Field("errorRefresh", &UIShopManager::errorRefresh)
      .Field("buttonWeapon", &UIShopManager::buttonWeapon)
      .Field("buttonAI", &UIShopManager::buttonAI)
      .Field("buttonMake", &UIShopManager::buttonMake)
      .Field("panelAIGet", &UIShopManager::panelAIGet)
      .Field("barAI", &UIShopManager::barAI)
      .Field("panelTooMany", &UIShopManager::panelTooMany)
      .Field("panelNoMoney", &UIShopManager::panelNoMoney)
      .Field("bagManager", &UIShopManager::bagManager)
      .Field("partGetPanel", &UIShopManager::partGetPanel)
      .Field("NumBuyItem", &UIShopManager::NumBuyItem)
      .Operation("InitPartPanel", &UIShopManager::InitPartPanel)
      .Operation("InitAIPartPanel", &UIShopManager::InitAIPartPanel)
      .Operation("InitPlanPanel", &UIShopManager::InitPlanPanel)
      .Operation("SetGoldGem", &UIShopManager::SetGoldGem)
      .Operation("OpenShopGetPanel", &UIShopManager::OpenShopGetPanel)
      .Operation("CloseShopGetPanel", &UIShopManager::CloseShopGetPanel)
      .Operation("BuyPart", &UIShopManager::BuyPart)
      .Operation("BuyAIPart", &UIShopManager::BuyAIPart)
      .Operation("BuyPlan", &UIShopManager::BuyPlan)
      .Operation("HintPart", &UIShopManager::HintPart)
      .Operation("HintPlan", &UIShopManager::HintPlan)
      .Operation("SetPartDes", &UIShopManager::SetPartDes)
      .Operation("SetPlanDes", &UIShopManager::SetPlanDes)
      .Operation("OpenPartGetPanel", &UIShopManager::OpenPartGetPanel)
      .Operation("OpenAIGetPanel", &UIShopManager::OpenAIGetPanel)
      .Operation("CloseAIGetPanel", &UIShopManager::CloseAIGetPanel)
      .Operation("ClosePartGetPanel", &UIShopManager::ClosePartGetPanel)
      .Operation("CloseHintPartPanel", &UIShopManager::CloseHintPartPanel)
      .Operation("CloseHintPlanPanel", &UIShopManager::CloseHintPlanPanel)
      .Operation("OpenShopRefreshPanel", &UIShopManager::OpenShopRefreshPanel)
      .Operation("CloseShopRefreshPanel", &UIShopManager::CloseShopRefreshPanel)
      .Operation("RefreshShop", &UIShopManager::RefreshShop)
      .Operation("RefreshShopRes", &UIShopManager::RefreshShopRes)
      .Operation("OpenTooManyPanel", &UIShopManager::OpenTooManyPanel)
      .Operation("CloseTooManyPanel", &UIShopManager::CloseTooManyPanel)
      .Operation("OpenNoMoneyPanel", &UIShopManager::OpenNoMoneyPanel)
      .Operation("CloseNoMoneyPanel", &UIShopManager::CloseNoMoneyPanel)
      .Operation("InitPanel", &UIShopManager::InitPanel);
}

KESTROM_REGISTER_COMPONENT(UIShopManager);

// Climbs exactly three levels: the parent first, then two more steps in the loop. With row, panel,
// group and screen nested in that order it reaches the screen. One more container in between would
// make it stop short, and a shorter chain gives null.
UIShopManager* ShopScreenAbove(engine::Object& row) {
  engine::Object* up = row.parent();
  for (int level = 1; up && level < 3; ++level) up = up->parent();
  return up ? up->GetComponent<UIShopManager>() : nullptr;
}

// The wired handle wins and the world search is the fallback, as in Shop and Players below. All
// three can return null, so callers test the result before use.
const DataBase* UIShopManager::Catalogue() const {
  if (auto* found = ComponentOn<DataBase>(itemDatabase)) return found;
  return world().FindComponent<DataBase>();
}

ShopManager* UIShopManager::Shop() const {
  if (auto* found = ComponentOn<ShopManager>(shopManager)) return found;
  return world().FindComponent<ShopManager>();
}

PlayerManager* UIShopManager::Players() const {
  if (auto* found = ComponentOn<PlayerManager>(playerManager)) return found;
  return world().FindComponent<PlayerManager>();
}

// The open tab's own button is made unusable and the other two usable, so exactly one is disabled
// after each switch.
void UIShopManager::SetTabButtons(Tab open) {
  SetButtonUsable(buttonWeapon, open != Tab::Part);
  SetButtonUsable(buttonAI, open != Tab::AI);
  SetButtonUsable(buttonMake, open != Tab::Plan);
}

// Switches the panels before looking for any data, so the tab still opens, without rows, when the
// shop or the catalogue is missing. Rows are rebuilt from nothing on each call, which is how
// changed prices and sold states reach the screen.
void UIShopManager::InitPartPanel() {
  SetTabButtons(Tab::Part);
  Show(barAI, true);
  Show(panelPart, true);
  Show(panelAI, false);
  Show(panelPlan, false);
  // Opening the tab counts as having seen its new goods; OpenShopGetPanel raises this mark and
  // those of the other two tabs.
  Show(NewPartHint, false);
  CloseHintPartPanel();
  CloseHintPlanPanel();
  CloseShopRefreshPanel();
  ClearRows(world(), panelPart);
  const ShopManager* shop = Shop();
  const DataBase* catalogue = Catalogue();
  if (!shop || !catalogue) return;
  for (int i = 0; i < static_cast<int>(shop->allPart.size()); ++i) {
    const ShopPart& entry = shop->allPart[static_cast<std::size_t>(i)];
    // The place depends on the list position alone. A blank or skipped entry therefore leaves a
    // gap, and the rows after it keep their places and shop IDs.
    const GridCell at = GridPlace(i, maxColumns, padding, width_part, height_part);
    engine::Object* row = MakeRow(world(), partTemplate, panelPart, at.x, at.y);
    auto* item = row ? row->GetComponent<UIItemShopPart>() : nullptr;
    if (!item) continue;
    // Only the four kinds with a face get a row filled; a back module or an unknown kind, or an
    // id past the catalogue, gets an empty row.
    const auto kind = InventoryTypeFromWire(entry.Type);
    // A type code that maps to no kind compares unequal to all four, so the kind is dereferenced
    // below only when it holds a value.
    const bool shown = kind == InventoryTypeCode::Body || kind == InventoryTypeCode::Arm ||
                       kind == InventoryTypeCode::Leg || kind == InventoryTypeCode::Head;
    const DataItemPartRow* found = shown ? catalogue->FindPart(*kind, entry.ItemID) : nullptr;
    if (!found) {
      SetRowBlank(*row);
      continue;
    }
    // Works on a copy so that the offer's price can replace the catalogue's without touching the
    // shared record. With 100 in the catalogue and 80 in the offer the row receives 80, the same
    // price MayBuy is given later.
    DataItemPartRow priced = *found;
    priced.price = entry.Price;
    item->InitBody(priced, entry.Sold, i);
  }
}

// Follows the same steps as InitPartPanel, with its own template, column count and cell size. The
// bar stays visible here as it does for parts; the plan tab alone hides it.
void UIShopManager::InitAIPartPanel() {
  SetTabButtons(Tab::AI);
  Show(barAI, true);
  Show(panelAI, true);
  Show(panelPart, false);
  Show(panelPlan, false);
  Show(NewAIHint, false);
  ClearRows(world(), panelAI);
  const ShopManager* shop = Shop();
  const DataBase* catalogue = Catalogue();
  if (!shop || !catalogue) return;
  for (int i = 0; i < static_cast<int>(shop->allAIPart.size()); ++i) {
    const ShopAIPart& entry = shop->allAIPart[static_cast<std::size_t>(i)];
    const GridCell at = GridPlace(i, maxColumnsAI, padding, width_part_AI, height_part_AI);
    engine::Object* row = MakeRow(world(), AIpartTemplate, panelAI, at.x, at.y);
    auto* item = row ? row->GetComponent<UIItemShopAIPart>() : nullptr;
    if (!item) continue;
    const auto kind = InventoryTypeFromWire(entry.Type);
    // If and Then cards are looked up separately, so the type must be settled before the ID means
    // anything: the same ItemID can name a card of either sort. At most one of the two pointers is
    // set, and an entry with neither gets a blank row.
    const DataItemAIIf* ifCard =
        kind == InventoryTypeCode::IfCard ? catalogue->FindIf(entry.ItemID) : nullptr;
    const DataItemAIThen* thenCard =
        kind == InventoryTypeCode::ThenCard ? catalogue->FindThen(entry.ItemID) : nullptr;
    if (ifCard) {
      DataItemAIIf priced = *ifCard;
      priced.price = entry.Price;
      item->InitIFPart(priced, entry.Sold, i);
    } else if (thenCard) {
      DataItemAIThen priced = *thenCard;
      priced.price = entry.Price;
      item->InitThenPart(priced, entry.Sold, i);
    } else {
      SetRowBlank(*row);
    }
  }
}

// Also the way back from a shop refresh, which is why it closes the refresh panel along with
// switching the tabs.
void UIShopManager::InitPlanPanel() {
  SetTabButtons(Tab::Plan);
  Show(barAI, false);
  Show(panelPlan, true);
  Show(panelPart, false);
  Show(panelAI, false);
  CloseShopRefreshPanel();
  Show(NewPlanHint, false);
  ClearRows(world(), panelPlan);
  const ShopManager* shop = Shop();
  const DataBase* catalogue = Catalogue();
  if (!shop || !catalogue) return;
  for (int i = 0; i < static_cast<int>(shop->planList.size()); ++i) {
    const TempShopPlan& entry = shop->planList[static_cast<std::size_t>(i)];
    const GridCell at = GridPlace(i, maxColumnsPlan, padding, width_plan, height_plan);
    engine::Object* row = MakeRow(world(), planTemplate, panelPlan, at.x, at.y);
    auto* item = row ? row->GetComponent<UIItemShopPlan>() : nullptr;
    const DataItemPlan* plan = catalogue->FindPlan(entry.ItemID);
    if (!item) continue;
    // A plan the catalogue does not know keeps its grid place as a blank row, so the shop IDs of
    // the plans after it still match their positions.
    if (!plan) {
      SetRowBlank(*row);
      continue;
    }
    DataItemPlan priced = *plan;
    priced.price = entry.Price;
    item->InitPlan(priced, entry.Sold, i);
  }
}

// Without a player record the labels keep their last values, but the refresh button is shown
// either way.
void UIShopManager::SetGoldGem() {
  const PlayerManager* players = Players();
  if (players && players->user) {
    SetLabelText(goldLabel, fmt::format("{}", players->user->Gold));
    SetLabelText(gemLabel, fmt::format("{}", players->user->Gem));
  }
  Show(buttonRefresh, true);
}

// Only hours and minutes go into the text, so the label need not be rewritten every second.
void UIShopManager::SetRefreshTime(const DateTime& refreshTime) {
  const CountdownParts left = CountdownLeft(world(), refreshTime, 22);
  SetLabelText(LabelRefreshTime,
               LocalText(world(), "UI_Shop_RefreshTime", {left.hours, left.minutes}));
  // Reaches beyond the label: this sets the time scale of the whole world.
  world().time().SetTimeScale(1.0f);
}

// Raises the marks for all three tabs along with the panel. CloseShopGetPanel hides just the
// panel; each mark stays until its own tab is opened.
void UIShopManager::OpenShopGetPanel() {
  for (const engine::ObjectHandle* each : {&shopGetPanel, &NewPartHint, &NewAIHint, &NewPlanHint}) {
    Show(*each, true);
  }
}

void UIShopManager::CloseShopGetPanel() {
  Show(shopGetPanel, false);
}

// Tests for room before money, so a full bag is reported even to a player who could not pay
// either. Nothing is deducted here. A missing bag counts as holding no items, whereas a missing
// player record refuses the purchase without opening a panel.
bool UIShopManager::MayBuy(int price, bool payWithGems) {
  const BagManager* bag = ComponentOn<BagManager>(bagManager);
  if (!bag) bag = world().FindComponent<BagManager>();
  const int owned = bag ? bag->bagListCount : 0;
  // Purchases already requested take up room as well. With a limit of 50, say, 48 items owned and
  // 2 requested make 50, and the next purchase is refused.
  if (owned + NumBuyItem >= kBagLimit) {
    OpenTooManyPanel();
    return false;
  }
  const PlayerManager* players = Players();
  if (!players || !players->user) return false;
  const int money = payWithGems ? players->user->Gem : players->user->Gold;
  // Having exactly the price is enough.
  if (money < price) {
    OpenNoMoneyPanel();
    return false;
  }
  return true;
}

// The shop ID is a position in allPart, not the entry's ItemID, so it is checked against the list
// size before it is used. Parts are paid for in gold.
void UIShopManager::BuyPart(int shopID) {
  const ShopManager* shop = Shop();
  if (!shop || shopID < 0 || shopID >= static_cast<int>(shop->allPart.size())) return;
  if (!MayBuy(shop->allPart[static_cast<std::size_t>(shopID)].Price, false)) return;
  auto* request = ComponentOn<BuyPartRequest>(buyPartRequest);
  if (!request) request = world().FindComponent<BuyPartRequest>();
  if (!request) return;
  request->buyPartID = shopID;
  request->DefaultRequest();
  // Raised only once the request has been made; each early return above leaves it alone. MayBuy
  // adds it to the bag count at the next purchase.
  ++NumBuyItem;
}

// Paid in gold like parts, but the position refers to allAIPart and the purchase goes through
// BuyAllAIPartRequest.
void UIShopManager::BuyAIPart(int shopID) {
  const ShopManager* shop = Shop();
  if (!shop || shopID < 0 || shopID >= static_cast<int>(shop->allAIPart.size())) return;
  if (!MayBuy(shop->allAIPart[static_cast<std::size_t>(shopID)].Price, false)) return;
  auto* request = ComponentOn<BuyAllAIPartRequest>(buyAllAIPartRequest);
  if (!request) request = world().FindComponent<BuyAllAIPartRequest>();
  if (!request) return;
  request->buyAIPartID = shopID;
  request->DefaultRequest();
  ++NumBuyItem;
}

void UIShopManager::BuyPlan(int shopID) {
  const ShopManager* shop = Shop();
  if (!shop || shopID < 0 || shopID >= static_cast<int>(shop->planList.size())) return;
  // Plans are the one kind of goods paid for in gems, hence the true.
  if (!MayBuy(shop->planList[static_cast<std::size_t>(shopID)].Price, true)) return;
  auto* request = ComponentOn<BuyPlanRequest>(buyPlanRequest);
  if (!request) request = world().FindComponent<BuyPlanRequest>();
  if (!request) return;
  request->buyPlanID = shopID;
  request->DefaultRequest();
  ++NumBuyItem;
}

// Shared by the hint panel and the part-bought panel, which differ only in the handle passed in.
// An ID outside the list returns before anything changes, so the panel is not opened. The last
// argument is the name of a registered operation, not a text to show.
void UIShopManager::Preview(const engine::ObjectHandle& panel, int shopID, const char* describe) {
  const ShopManager* shop = Shop();
  const DataBase* catalogue = Catalogue();
  if (!shop || shopID < 0 || shopID >= static_cast<int>(shop->allPart.size())) return;
  const ShopPart& entry = shop->allPart[static_cast<std::size_t>(shopID)];
  auto* hint = ComponentOn<UIShopPartHintPanel>(panel);
  const auto kind = InventoryTypeFromWire(entry.Type);
  // Any kind the type code maps to is looked up here, without the four-kind filter that
  // InitPartPanel applies to its rows.
  const DataItemPartRow* row =
      kind && catalogue ? catalogue->FindPart(*kind, entry.ItemID) : nullptr;
  if (row) {
    ShowOnPreview(world(), playerReview, *kind, *row);
    // The body setter serves every kind, as all the part setters of the hint panel do the same
    // work.
    if (hint) hint->SetBodyIconLabel(*row);
  }
  if (hint) hint->SetDes("");
  // The preview robot writes its description a little after it is given the part, so reading it
  // right away would be too early. Until then the panel shows the text set just above.
  CallLater(describe, 0.2);
  Show(panel, true);
}

void UIShopManager::HintPart(int shopID) {
  Preview(partHintPanel, shopID, "SetPartDes");
}

void UIShopManager::OpenPartGetPanel(int shopID) {
  Preview(partGetPanel, shopID, "SetPartDes");
}

// The delayed call carries no argument to tell which panel was opened, so both receive the
// description. It is read once and is the same for both.
void UIShopManager::SetPartDes() {
  const std::string des = PreviewDescription(playerReview);
  for (const engine::ObjectHandle* panel : {&partHintPanel, &partGetPanel}) {
    if (auto* hint = ComponentOn<UIShopPartHintPanel>(*panel)) hint->SetDes(des);
  }
}

// Stops before opening the panel when the plan is unknown, so the panel never appears for an entry
// without a catalogue record.
void UIShopManager::HintPlan(int shopID) {
  const ShopManager* shop = Shop();
  const DataBase* catalogue = Catalogue();
  if (!shop || !catalogue || shopID < 0 || shopID >= static_cast<int>(shop->planList.size())) {
    return;
  }
  const DataItemPlan* plan =
      catalogue->FindPlan(shop->planList[static_cast<std::size_t>(shopID)].ItemID);
  if (!plan) return;
  if (auto* hint = ComponentOn<UIShopPlanHintPanel>(planHintPanel)) {
    hint->ShowPlan(*plan, *catalogue, playerReview);
  }
  // Must come after ShowPlan, which resets the description and starts the preview whose text
  // SetPlanDes then reads.
  CallLater("SetPlanDes", 0.2);
  Show(planHintPanel, true);
}

void UIShopManager::SetPlanDes() {
  if (auto* hint = ComponentOn<UIShopPlanHintPanel>(planHintPanel)) {
    hint->ShowPreviewDescription(playerReview);
  }
}

void UIShopManager::OpenAIGetPanel() {
  Show(panelAIGet, true);
}
void UIShopManager::CloseAIGetPanel() {
  Show(panelAIGet, false);
}
void UIShopManager::ClosePartGetPanel() {
  Show(partGetPanel, false);
}
void UIShopManager::CloseHintPartPanel() {
  Show(partHintPanel, false);
}
void UIShopManager::CloseHintPlanPanel() {
  Show(planHintPanel, false);
}

// Hides the error as well, so that a refusal from an earlier attempt is not still showing when the
// panel opens again.
void UIShopManager::OpenShopRefreshPanel() {
  Show(panelRefreshShop, true);
  Show(errorRefresh, false);
}

void UIShopManager::CloseShopRefreshPanel() {
  Show(panelRefreshShop, false);
  Show(errorRefresh, false);
}

// Too few gems and a missing player record show the same error; exactly kRefreshGems is enough.
// The panel stays open after the request and is closed by way of RefreshShopRes.
void UIShopManager::RefreshShop() {
  const PlayerManager* players = Players();
  if (!players || !players->user || players->user->Gem < kRefreshGems) {
    Show(errorRefresh, true);
    return;
  }
  auto* request = ComponentOn<RefreshShopRequest>(refreshRequest);
  if (!request) request = world().FindComponent<RefreshShopRequest>();
  if (request) request->DefaultRequest();
}

// Opens the plan tab whichever tab was showing, and InitPlanPanel closes the refresh panel on the
// way. The other two tabs pick up new goods when they are next opened, since each rebuilds its
// rows. The balance labels are then written again from the player record.
void UIShopManager::RefreshShopRes() {
  InitPlanPanel();
  SetGoldGem();
}

void UIShopManager::OpenTooManyPanel() {
  Show(panelTooMany, true);
}
void UIShopManager::CloseTooManyPanel() {
  Show(panelTooMany, false);
}
void UIShopManager::OpenNoMoneyPanel() {
  Show(panelNoMoney, true);
}
void UIShopManager::CloseNoMoneyPanel() {
  Show(panelNoMoney, false);
}

// Hides three of the overlays and selects no tab; rows appear only once one of the three tab
// methods is called.
void UIShopManager::InitPanel() {
  Show(shopGetPanel, false);
  Show(partHintPanel, false);
  Show(planHintPanel, false);
}

}  // namespace kestrom
