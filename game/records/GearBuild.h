#pragma once

#include <optional>
#include <string>

namespace kestrom {

// A saved, named set of part bag positions. Its order differs from `Bag`: leg before head and back.
struct GearBuild {
  int ID = 0;
  std::optional<std::string> Name;
  int BodyId = 0;
  int LeftId = 0;
  int RightId = 0;
  int LegId = 0;
  int HeadId = 0;
  int BackId = 0;

  friend bool operator==(const GearBuild&, const GearBuild&) = default;
};

}  // namespace kestrom
