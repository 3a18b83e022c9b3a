#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct DataItemPlan;

// A plan row of the shop's plan tab: the plan's name, its result part's icon and stars, the
// three materials' icons and the gem price.
class UIItemShopPlan : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemShopPlan>& d);

  void InitPlan(const DataItemPlan& plan, bool isSold, int shopID);
  void BuyItem();
  void HintItem();

  engine::ObjectHandle nameLabel;
  engine::ObjectHandle icon;
  engine::ObjectHandle button;
  engine::ObjectHandle priceLabel;
  engine::ObjectHandle intro;
  engine::ObjectHandle met1;
  engine::ObjectHandle met2;
  engine::ObjectHandle met3;
  int shopitemID = -1;
  engine::ObjectHandle data;  // the catalogue
  engine::ObjectHandle star1;
  engine::ObjectHandle star2;
  engine::ObjectHandle star3;
  engine::ObjectHandle star4;
  int starNum = 0;  // the last star count found
};

}  // namespace kestrom
