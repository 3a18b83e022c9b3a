#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct DataItemPartRow;

// A part row of the shop's part tab: name, icon, stars and price, and its buy and hint buttons,
// which call the shop screen three parent levels up with the row's shop index.
class UIItemShopPart : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemShopPart>& d);

  void InitBody(const DataItemPartRow& row, bool isSold, int shopID);
  void InitArm(const DataItemPartRow& row, bool isSold, int shopID);
  void InitLeg(const DataItemPartRow& row, bool isSold, int shopID);
  void InitHead(const DataItemPartRow& row, bool isSold, int shopID);
  void SetStar(int star);
  void BuyItem();
  void HintItem();

  engine::ObjectHandle nameLabel;
  engine::ObjectHandle icon;
  engine::ObjectHandle button;
  engine::ObjectHandle priceLabel;
  int shopitemID = -1;  // none until a row with an icon fills it
  engine::ObjectHandle star1;
  engine::ObjectHandle star2;
  engine::ObjectHandle star3;
  int price = 0;  // the shop's price of the entry, as shown

 private:
  void Fill(const DataItemPartRow& row, bool isSold, int shopID);
};

// Shared by the shop rows: the sold or price face of a row's buy button.
void ShowSoldOrPrice(engine::World& world, const engine::ObjectHandle& button,
                     const engine::ObjectHandle& priceLabel, bool isSold, int price);

}  // namespace kestrom
