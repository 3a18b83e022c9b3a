#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// What the condition and action tiles of the card deletion screen share: the card's name, and a
// click that marks or unmarks the card for deletion.
class CardDeleteTile : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<CardDeleteTile>& d);

  void Click();

  engine::ObjectHandle desLabel;
  engine::ObjectHandle toggle;
  engine::ObjectHandle button;
  int ID = 0;  // the card's inventory row id
  bool isDel = false;

 protected:
  void Init(const std::string& nameKey, int rowId, bool marked);
};

}  // namespace kestrom
