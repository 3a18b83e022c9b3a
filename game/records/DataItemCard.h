#pragma once

#include <string>

namespace kestrom {

// Catalogue rows of the If-cards and Then-cards; `attachment` names the card's template.
struct DataItemCardRow {
  std::string name;  // localization key of the card's title
  int price = 0;
  std::string
      des;  // localization key of the description; a format text when the card has a parameter
  std::string des2;  // a second description key; nothing reads it
  std::string attachment;
  std::string hintAtlas;  // Then-cards only
  std::string hintName;   // Then-cards only
  int para = 0;           // starting parameter and the picker's first value
  int paraMax = 0;        // the picker's last value; below `para` means the card takes no parameter
  int paraVar = 0;        // the picker's step
  bool hasHint = false;   // Then-cards only
  std::string hint;       // shown as written (Then-cards only)

  friend bool operator==(const DataItemCardRow&, const DataItemCardRow&) = default;
};

struct DataItemAIIf : DataItemCardRow {};
struct DataItemAIThen : DataItemCardRow {};

}  // namespace kestrom
