#pragma once

#include <string>

namespace kestrom {

// Catalogue rows of the robot parts. A row's catalogue id is its index in the array of its kind.
// `attachment` is the name of the part's template; that name is also the part's name on the wire.
struct DataItemPartRow {
  std::string name;  // localization key of the display name
  std::string attachment;
  std::string iconAtlas;
  std::string iconName;
  int star = 0;   // rarity 1 to 4
  int score = 0;  // share of the robot score; heads carry none
  int price = 0;  // replaced by the server's price when the shop opens

  friend bool operator==(const DataItemPartRow&, const DataItemPartRow&) = default;
};

struct DataItemBody : DataItemPartRow {};
struct DataItemArm : DataItemPartRow {};
struct DataItemLeg : DataItemPartRow {};
struct DataItemBack : DataItemPartRow {};
// Heads never count towards the robot score; their `score` stays 0 and is not read.
struct DataItemHead : DataItemPartRow {};

}  // namespace kestrom
