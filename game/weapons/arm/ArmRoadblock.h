#pragma once

#include "game/weapons/arm/Droppers.h"

namespace kestrom {

// A side-tagged roadblock on the ground under the fire point, in the fire point's own rotation,
// with the dropper's `hp`. It costs nothing by default, so it needs energy above 0, and gives
// no hint.
class ArmRoadblock : public WeaponModule {
 public:
  static void Describe(engine::ComponentDescriptor<ArmRoadblock>& d);
  ArmRoadblock();

  float hp = 1.0f;

 protected:
  void Use() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
};

}  // namespace kestrom
