#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

class DataBase;
struct DataItemPartRow;
struct DataItemPlan;

// The hint panel of a part (also the shop's part-bought panel): name, icon and description.
class UIShopPartHintPanel : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIShopPartHintPanel>& d);

  void SetBodyIconLabel(const DataItemPartRow& row) { SetIconLabel(row); }
  void SetArmIconLabel(const DataItemPartRow& row) { SetIconLabel(row); }
  void SetLegIconLabel(const DataItemPartRow& row) { SetIconLabel(row); }
  void SetHeadIconLabel(const DataItemPartRow& row) { SetIconLabel(row); }
  void SetBackIconLabel(const DataItemPartRow& row) { SetIconLabel(row); }
  void SetDes(std::string des);

  engine::ObjectHandle planIcon;
  engine::ObjectHandle planName;
  engine::ObjectHandle planDes;

 private:
  void SetIconLabel(const DataItemPartRow& row);
};

// The hint panel of a plan, shared by the shop, the making screen and the handbook.
class UIShopPlanHintPanel : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIShopPlanHintPanel>& d);

  void SetPlanIconLabel(const DataItemPlan& plan);
  void SetPlanDes(std::string des);
  // The plan's name and icon, an empty description, and the plan's result on the preview robot,
  // which writes the description a moment later (ShowPreviewDescription then reads it).
  void ShowPlan(const DataItemPlan& plan, const DataBase& catalogue,
                const engine::ObjectHandle& preview);
  void ShowPreviewDescription(const engine::ObjectHandle& preview);

  engine::ObjectHandle planIcon;
  engine::ObjectHandle planName;
  engine::ObjectHandle planDes;
};

}  // namespace kestrom
