/*
 * Copies a saved gear build between its two record types, value by value and without checks.
 */
#include "game/records/DataGearBuild.h"

namespace kestrom {

// Initialization is by position, so the arguments must follow the struct's field order.
DataGearBuild GearBuildToDataGearBuild(const GearBuild& build) {
  return DataGearBuild{build.ID,      build.Name,  build.BodyId, build.LeftId,
                       build.RightId, build.LegId, build.HeadId, build.BackId};
}

GearBuild DataGearBuildToGearBuild(const DataGearBuild& build) {
  return GearBuild{build.ID,      build.Name,  build.BodyId, build.LeftId,
                   build.RightId, build.LegId, build.HeadId, build.BackId};
}

}  // namespace kestrom
