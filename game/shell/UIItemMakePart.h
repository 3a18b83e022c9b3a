#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/DataItemPlan.h"

namespace kestrom {

class DataBase;
struct DataItemPartRow;

// A material tile of the selected plan: the part's name and icon, greyed while the bag lacks it.
class UIItemMakePart : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemMakePart>& d);

  void InitBody(const DataItemPartRow& row);
  void InitArm(const DataItemPartRow& row);
  void InitLeg(const DataItemPartRow& row);
  void InitHead(const DataItemPartRow& row);
  void InitBack(const DataItemPartRow& row);
  // The material of that kind and catalogue id, through the fill of its kind; an id the
  // catalogue lacks leaves the tile as it was.
  void InitMaterial(const DataBase& catalogue, DataItemPlan::ItemType kind, int id);
  void SetCanMake();
  void SetCantMake();

  engine::ObjectHandle nameLabel;
  engine::ObjectHandle icon;
  engine::ObjectHandle bg;

 private:
  void Fill(const DataItemPartRow& row);
  void SetAlpha(float alpha);
};

}  // namespace kestrom
