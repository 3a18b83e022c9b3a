#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/DateTime.h"

namespace kestrom {

class DataBase;
class PlayerManager;
class ShopManager;
struct DataItemPartRow;
struct DataItemPlan;

// The shop screen: three tabs (the part catalogue, the card catalogue, the plan offer), each a
// grid rebuilt whole from the shop lists; the client's purchase checks (bag cap, money) before
// a buy request; the result, hint and refusal panels; the paid refresh of the offer and the
// countdown to the shop's own refresh.
class UIShopManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIShopManager>& d);

  // Items a bag holds at most, counted before a purchase.
  static constexpr int kBagLimit = 400;
  // Gems a paid refresh of the offer costs.
  static constexpr int kRefreshGems = 200;

  void InitPartPanel();
  void InitAIPartPanel();
  void InitPlanPanel();
  void SetGoldGem();
  void SetRefreshTime(const DateTime& refreshTime);
  void OpenShopGetPanel();
  void CloseShopGetPanel();

  // Buy buttons of the rows, by shop index (the position in the tab's list).
  void BuyPart(int shopID);
  void BuyAIPart(int shopID);
  void BuyPlan(int shopID);

  void HintPart(int shopID);
  void HintPlan(int shopID);
  void SetPartDes();
  void SetPlanDes();
  void OpenPartGetPanel(int shopID);
  void OpenAIGetPanel();
  void CloseAIGetPanel();
  void ClosePartGetPanel();
  void CloseHintPartPanel();
  void CloseHintPlanPanel();

  void OpenShopRefreshPanel();
  void CloseShopRefreshPanel();
  void RefreshShop();
  void RefreshShopRes();

  void OpenTooManyPanel();
  void CloseTooManyPanel();
  void OpenNoMoneyPanel();
  void CloseNoMoneyPanel();
  void InitPanel();

  engine::ObjectHandle shopManager;
  engine::ObjectHandle uiManager;
  std::string partTemplate = "UIItemShopPart";
  std::string AIpartTemplate = "UIItemShopAIPart";
  std::string planTemplate = "UIItemShopPlan";
  engine::ObjectHandle itemDatabase;
  engine::ObjectHandle panelPart;
  engine::ObjectHandle panelAI;
  engine::ObjectHandle panelPlan;
  int maxColumns = 7;
  int maxColumnsAI = 7;
  int maxColumnsPlan = 7;
  int padding = 10;
  int width_part = 140;
  int height_part = 240;
  int width_part_AI = 200;
  int height_part_AI = 160;
  int width_plan = 140;
  int height_plan = 240;
  engine::ObjectHandle playerManager;
  engine::ObjectHandle goldLabel;
  engine::ObjectHandle gemLabel;
  engine::ObjectHandle buyPartRequest;
  engine::ObjectHandle buyAIPartRequest;
  engine::ObjectHandle buyPlanRequest;
  engine::ObjectHandle buyAllAIPartRequest;
  engine::ObjectHandle shopGetPanel;
  engine::ObjectHandle NewPartHint;
  engine::ObjectHandle NewAIHint;
  engine::ObjectHandle NewPlanHint;
  engine::ObjectHandle planHintPanel;
  engine::ObjectHandle partHintPanel;
  engine::ObjectHandle playerReview;
  engine::ObjectHandle buttonRefresh;
  engine::ObjectHandle refreshRequest;
  engine::ObjectHandle LabelRefreshTime;
  engine::ObjectHandle panelRefreshShop;
  engine::ObjectHandle errorRefresh;
  engine::ObjectHandle buttonWeapon;
  engine::ObjectHandle buttonAI;
  engine::ObjectHandle buttonMake;
  engine::ObjectHandle panelAIGet;
  engine::ObjectHandle barAI;
  engine::ObjectHandle panelTooMany;
  engine::ObjectHandle panelNoMoney;
  engine::ObjectHandle bagManager;
  engine::ObjectHandle partGetPanel;
  int NumBuyItem = 0;  // buy requests sent since the shop was entered

 private:
  enum class Tab { Part, AI, Plan };

  const DataBase* Catalogue() const;
  ShopManager* Shop() const;
  PlayerManager* Players() const;
  void SetTabButtons(Tab open);
  // The client's checks before a purchase: the bag cap, then the money. False shows the panel.
  bool MayBuy(int price, bool payWithGems);
  // Shows a part on the preview robot and schedules its description pick.
  void Preview(const engine::ObjectHandle& panel, int shopID, const char* describe);
};

// The shop screen a row finds three parent levels above itself.
UIShopManager* ShopScreenAbove(engine::Object& row);

}  // namespace kestrom
