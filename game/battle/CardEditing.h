#pragma once

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {
class Object;
}

namespace kestrom {

// Card parameters come from records and may be any int; arithmetic on them is done in a wider
// type and brought back with this: clamped to the int range, NaN as 0.
constexpr int SaturatedInt(double value) {
  if (!(value == value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  if (value >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

// How the garage editor steps a card's parameter on each tap: add `step`, and a result above
// `above` starts over at `wrapTo`.
struct ParameterStep {
  int step = 0;
  int above = 0;
  int wrapTo = 0;

  constexpr float Next(float current) const {
    const float next = current + static_cast<float>(step);
    return next > static_cast<float>(above) ? static_cast<float>(wrapTo) : next;
  }
};

// The editor item classes that hold a card while it is edited in the garage.
inline constexpr std::string_view kIfEditorItem = "UIitemIfEqu";
inline constexpr std::string_view kThenEditorItem = "UIitemThenEqu";

namespace card_editing {

// Writes `hasPara` into the editor item of class `itemClass` on the card's parent, so the item
// knows whether to offer the parameter. A parent without such an item is left alone. The garage
// sits above the battle code, so the item is reached by its registered class and field name.
void ShowHasPara(const engine::Object& card, std::string_view itemClass, bool hasPara);

// Hands the stepped parameter to the editor item on the card's parent ("SetPara").
void SendParameter(const engine::Object& card, const engine::Value& value);

}  // namespace card_editing
}  // namespace kestrom
