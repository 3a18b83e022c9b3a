#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct DataItemAIIf;
struct DataItemAIThen;

// A card row of the shop's card tab: an If-card or a Then-card face with its price.
class UIItemShopAIPart : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemShopAIPart>& d);

  void InitIFPart(const DataItemAIIf& row, bool isSold, int shopID);
  void InitThenPart(const DataItemAIThen& row, bool isSold, int shopID);
  void BuyItem();

  engine::ObjectHandle nameLabelIF;
  engine::ObjectHandle nameLabelThen;
  engine::ObjectHandle button;
  engine::ObjectHandle priceLabel;
  int shopitemID = -1;
  engine::ObjectHandle ifSprite;
  engine::ObjectHandle thenSprite;
  engine::ObjectHandle textFrame;
};

}  // namespace kestrom
