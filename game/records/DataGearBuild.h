#pragma once

#include <optional>
#include <string>

#include "game/records/GearBuild.h"

namespace kestrom {

// One saved gear build slot: part positions in the bag lists.
struct DataGearBuild {
  int ID = 0;  // 0 empty slot; -1 saved here, not yet known to the server; else the server's id
  std::optional<std::string> Name;  // none or empty = unnamed
  int BodyId = 0;
  int LeftId = 0;
  int RightId = 0;
  int LegId = 0;
  int HeadId = 0;  // -1 = no head
  int BackId = 0;  // -1 = no back module

  friend bool operator==(const DataGearBuild&, const DataGearBuild&) = default;
};

DataGearBuild GearBuildToDataGearBuild(const GearBuild& build);
GearBuild DataGearBuildToGearBuild(const DataGearBuild& build);

}  // namespace kestrom
