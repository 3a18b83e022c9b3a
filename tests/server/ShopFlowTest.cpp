/*
 * Tests the shop and the handbook from the client's request to the server's records. The first
 * fixture calls the managers and requests directly, which lets it set up guards, refusals and
 * broken replies; the second signs in and buys by clicking the real screen. Both start with 5000
 * gold and 500 gems, and the expected balances are worked out from those. Prices and offers are
 * read from the loaded lists before a purchase, since the reply may change them.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenusFixture.h"
#include "game/net/BuyAIPartRequest.h"
#include "game/net/BuyAllAIPartRequest.h"
#include "game/net/BuyPartRequest.h"
#include "game/net/BuyPlanRequest.h"
#include "game/net/EnterHandbookRequest.h"
#include "game/net/EnterShopRequest.h"
#include "game/net/ExitShopRequest.h"
#include "game/net/RefreshShopRequest.h"
#include "game/records/BagManager.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/ShopManager.h"
#include "game/shell/UIHandbookManager.h"
#include "game/shell/UIShopManager.h"
#include "support/ScreenFixture.h"

namespace kestrom::server {
namespace {

class ShopFlowTest : public MenusTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SignIn("buyer", 5000, 500));
    shop = &Find<ShopManager>();
    screen = &Find<UIShopManager>();
  }

  // True means that the exchange finished, not that the shop opened: it also holds for refused and
  // broken replies.
  bool EnterShop() { return Send(Find<EnterShopRequest>()); }
  std::size_t Items() { return store.LoadItems(userId).size(); }

  ShopManager* shop = nullptr;
  UIShopManager* screen = nullptr;
};

TEST_F(ShopFlowTest, EnteringLoadsTheListsOpensTheShopAndZeroesTheCounter) {
  // A nonzero start, so that the zero below must come from entering.
  screen->NumBuyItem = 5;
  ASSERT_TRUE(EnterShop());
  const ShopRules& rules = TestGameData().service.shop;
  EXPECT_EQ(shop->allPart.size(), rules.parts.size());
  EXPECT_EQ(shop->allAIPart.size(), rules.cards.size());
  EXPECT_EQ(shop->planList.size(), static_cast<std::size_t>(rules.offerPlans));
  EXPECT_EQ(shop->AIList.size(), static_cast<std::size_t>(rules.offerCards));
  EXPECT_EQ(screen->NumBuyItem, 0);
  EXPECT_TRUE(Shown(shell->UI_shop));
  EXPECT_FALSE(Shown(shell->UI_main_menu));
  EXPECT_FALSE(Shown(screen->shopGetPanel));
  // One row per catalogue entry, laid out seven to a grid row.
  Advance(0.02);
  EXPECT_EQ(screen->panelPart.get()->children().size(), rules.parts.size());
  // Child 7 is the eighth row, the first on the second line of the grid: x is back at the left
  // edge and y is one line down.
  EXPECT_EQ(screen->panelPart.get()->child(7)->localPosition(), glm::vec3(80.0f, -370.0f, 0.0f));
}

TEST_F(ShopFlowTest, TheOfferRenewsOnItsTimeWithItsGemsAndThePanel) {
  ASSERT_TRUE(EnterShop());
  const auto before = shop->planList;
  // 9 + 22 = 31, which becomes hour 7 of the next day. Only the day is carried, so the starting
  // date must not be the last of a month.
  date.hour += 22;  // 09:30 -> next day 07:30 is 22 hours on
  if (date.hour >= 24) {
    date.hour -= 24;
    date.day += 1;
  }
  ASSERT_TRUE(EnterShop());
  const int gems = TestGameData().service.shop.renewalGems;
  EXPECT_EQ(players->user->Gem, 500 + gems);
  EXPECT_EQ(ServerUser().Gem, 500 + gems);
  EXPECT_TRUE(Shown(screen->shopGetPanel));
  EXPECT_TRUE(Shown(shell->UI_shop));
  EXPECT_NE(shop->planList, before);
  EXPECT_EQ(LabelText(screen->shopGetPanel.get()->child(2)->child(0)->handle()),
            std::to_string(gems));
}

// Whatever the code, the counter is zeroed and the lists stored; the shop opens only on
// Success and Refresh.
TEST_F(ShopFlowTest, EveryEnterCodeZeroesTheCounter) {
  for (std::int16_t code : {1, 2, 8, 99}) {
    SCOPED_TRACE(code);
    screen->NumBuyItem = 3;
    // Emptied on each pass, so a filled list shows that this refused reply was stored.
    shop->allPart.clear();
    Fail(OperationCode::EnterShop, code);
    ASSERT_TRUE(EnterShop());
    EXPECT_EQ(screen->NumBuyItem, 0);
    EXPECT_FALSE(shop->allPart.empty());
    EXPECT_FALSE(Shown(shell->UI_shop));
  }
}

TEST_F(ShopFlowTest, ABrokenEnterReplyStoresNothing) {
  for (ParameterCode broken :
       {ParameterCode::ShopPartList, ParameterCode::ShopAllPartList, ParameterCode::RefreshTime}) {
    SCOPED_TRACE(NameOf(broken));
    Fault fault;
    fault.kind = FaultKind::BreakJson;
    fault.parameter = broken;
    server.faults().Add(OperationCode::EnterShop, fault);
    screen->NumBuyItem = 3;
    ASSERT_TRUE(EnterShop());
    // The shop has not been entered before in this test, so the lists are still empty. Breaking
    // the refresh time alone must keep out the readable lists as well, and the counter stays at 3,
    // unlike after a refusal.
    EXPECT_TRUE(shop->partList.empty());
    EXPECT_TRUE(shop->allPart.empty());
    EXPECT_EQ(screen->NumBuyItem, 3);
    EXPECT_FALSE(Shown(shell->UI_shop));
  }
}

TEST_F(ShopFlowTest, ACardFromTheFullListLeavesTheOfferOneFromTheOfferReplacesIt) {
  ASSERT_TRUE(EnterShop());
  // A copy, so that it still shows entry 1 unsold after the shop's own list marks it sold.
  const auto offer = shop->AIList;
  screen->BuyAIPart(0);
  ASSERT_TRUE(SettleUntil([&] { return Shown(screen->panelAIGet); }));
  EXPECT_EQ(shop->AIList, offer);
  auto& fromOffer = Find<BuyAIPartRequest>();
  // A position in the offer, not a catalogue id. The gold check below adds up this price and that
  // of the card bought from the full list.
  fromOffer.buyAIPartID = 1;
  ASSERT_TRUE(Send(fromOffer));
  ASSERT_EQ(shop->AIList.size(), offer.size());
  EXPECT_TRUE(shop->AIList[1].Sold);
  EXPECT_FALSE(offer[1].Sold);
  EXPECT_EQ(players->user->Gold, 5000 - shop->allAIPart[0].Price - offer[1].Price);
}

// The screen's guards: money equal to the price is enough, one short is not; the bag's cap
// counts the purchases sent since entering. Nothing is sent on a refusal.
TEST_F(ShopFlowTest, TheClientGuardsMoneyAndTheBagCap) {
  ASSERT_TRUE(EnterShop());
  const int price = shop->allPart[0].Price;
  auto& bag = Find<BagManager>();
  struct Case {
    const char* what;
    int gold;
    int gems;
    int bagCount;
    int bought;
    bool sent;
  };
  // The cap is 400, counting the loaded items and those bought since entering: 399 + 0 may still
  // buy, 399 + 1 may not.
  const Case cases[] = {
      {"exact gold", price, 0, 0, 0, true},           {"a gold short", price - 1, 0, 0, 0, false},
      {"399 items", 5000, 0, 399, 0, true},           {"400 items", 5000, 0, 400, 0, false},
      {"399 and one bought", 5000, 0, 399, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Changes the client's copy only. The guards under test read that copy, and the server's
    // balance is untouched by it.
    players->user->Gold = c.gold;
    players->user->Gem = c.gems;
    bag.bagListCount = c.bagCount;
    screen->NumBuyItem = c.bought;
    Show(screen->panelNoMoney, false);
    Show(screen->panelTooMany, false);
    const std::size_t before = server.arrivals().size();
    screen->BuyPart(0);
    EXPECT_EQ(Shown(shell->UI_Loading), c.sent);
    // The price decides which panel belongs to a refusal: too little gold means the money panel,
    // and enough gold means the bag is full.
    EXPECT_EQ(Shown(screen->panelNoMoney), !c.sent && c.gold < price);
    EXPECT_EQ(Shown(screen->panelTooMany), !c.sent && c.gold >= price);
    if (c.sent) {
      ASSERT_TRUE(SettleUntil([&] { return server.arrivals().size() > before; }));
      ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
    } else {
      Advance(0.1);
      EXPECT_EQ(server.arrivals().size(), before);
    }
  }
  // The refresh needs 200 gems.
  players->user->Gem = 199;
  screen->RefreshShop();
  EXPECT_TRUE(Shown(screen->errorRefresh));
  EXPECT_FALSE(Shown(shell->UI_Loading));
}

TEST_F(ShopFlowTest, TheHandbookListsEveryPlanAndSelectsPlanZero) {
  ASSERT_TRUE(Send(Find<EnterHandbookRequest>()));
  auto& handbook = Find<UIHandbookManager>();
  EXPECT_EQ(handbook.list.size(), TestGameData().service.shop.plans.size());
  EXPECT_TRUE(Shown(shell->UI_Handbook));
  EXPECT_EQ(handbook.plan_id, 0);
  Advance(0.02);
  EXPECT_EQ(handbook.planListBag.get()->children().size(), handbook.list.size());
  Fail(OperationCode::EnterHandbook, 1);
  handbook.list.clear();
  // Closed before the refused request, so that the screen staying hidden shows that the reply did
  // not open it.
  shell->ExitUIHandbook();
  ASSERT_TRUE(Send(Find<EnterHandbookRequest>()));
  EXPECT_FALSE(handbook.list.empty()) << "the list is stored whatever the code";
  EXPECT_FALSE(Shown(shell->UI_Handbook));
}

// The shop as a player meets it: signed in by clicks, opened from the main menu's button,
// bought from by the rows' buttons.
class ShopScreenTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SignInByClicks("buyer", 5000, 500));
    ASSERT_TRUE(Open({"UI_shop", "UI_main_menu", "Shop"}));
    shop = &Find<ShopManager>();
    screen = &Find<UIShopManager>();
  }
  std::size_t Items() { return store.LoadItems(userId).size(); }

  ShopManager* shop = nullptr;
  UIShopManager* screen = nullptr;
  // The member named screen above hides the driver of the same name in the base class, so the
  // driver is reached through this reference.
  testing::ScreenDriver& ui = testing::ScreenTest::screen;
};

TEST_F(ShopScreenTest, TheThirdPartOfTheFullListIsBoughtByItsPosition) {
  const ShopPart third = shop->allPart[2];
  const std::size_t items = Items();
  ASSERT_TRUE(ui.ClickRow("Panels/PanelPart", 2, "Buy"));
  // Waits for the store to gain a row as well as for the overlay to go, because a hidden overlay
  // alone would also be true before the purchase starts.
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading) && Items() > items; }));
  EXPECT_EQ(LastArrival().operationCode, static_cast<int>(kBuyPartOperation));
  EXPECT_EQ(SentInt(ParameterCode::BuyPartID), 2);
  EXPECT_EQ(screen->NumBuyItem, 1);
  EXPECT_EQ(players->user->Gold, 5000 - third.Price);
  EXPECT_EQ(ServerUser().Gold, 5000 - third.Price);
  const InventoryItemDB added = store.LoadItems(userId).back();
  EXPECT_EQ(added.InventoryType, third.Type);
  EXPECT_EQ(added.InventoryID, third.ItemID);
  EXPECT_TRUE(Shown(screen->partGetPanel));
}

TEST_F(ShopScreenTest, APlanIsPaidInGemsAndMarkedSold) {
  const TempShopPlan plan = shop->planList[0];
  ASSERT_TRUE(Click("Tabs/ButtonMake"));
  ASSERT_TRUE(ui.ClickRow("Panels/PanelPlan", 0, "Buy"));
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading) && shop->planList[0].Sold; }));
  EXPECT_EQ(players->user->Gem, 500 - plan.Price);
  EXPECT_EQ(players->user->Gold, 5000);
  EXPECT_EQ(store.LoadItems(userId).back().InventoryType,
            static_cast<int>(InventoryTypeCode::Plan));
  // A sold plan is refused by the server too.
  auto& again = Find<BuyPlanRequest>();
  again.buyPlanID = 0;
  // The refused purchase still completes its exchange, so the unchanged gems are what show the
  // refusal.
  ASSERT_TRUE(Send(again));
  EXPECT_EQ(ServerUser().Gem, 500 - plan.Price);
}

TEST_F(ShopScreenTest, LeavingReloadsTheBagWhateverTheCode) {
  auto& bag = Find<BagManager>();
  const int loaded = static_cast<int>(store.LoadItems(userId).size());
  bag.bagListCount = 0;
  // Applies to the first click only. That reply refills the bag but leaves the shop open with a
  // message; the second click gets the real code and closes it.
  Fail(OperationCode::ExitShop, 1);
  ASSERT_TRUE(Click("Exit"));
  EXPECT_EQ(bag.bagListCount, loaded);
  EXPECT_TRUE(Shown(shell->UI_shop));
  EXPECT_EQ(LabelText(shell->infoLabel), "未能取得道具信息");
  ASSERT_TRUE(Click("Exit"));
  EXPECT_FALSE(Shown(shell->UI_shop));
  EXPECT_TRUE(Shown(shell->UI_main_menu));
}

TEST_F(ShopScreenTest, TheRefreshIsPaidInGemsAndRebuildsThePlanTab) {
  const auto plans = shop->planList;
  ASSERT_TRUE(Click("ButtonRefresh"));
  ASSERT_TRUE(Click("PanelRefreshShop/Confirm"));
  // The offer must have changed, not just the gems. The price is 200, so 500 becomes 300.
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading) && shop->planList != plans; }));
  EXPECT_EQ(players->user->Gem, 300);
  EXPECT_TRUE(Shown(screen->panelPlan));
}

}  // namespace
}  // namespace kestrom::server
