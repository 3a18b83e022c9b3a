#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "game/common/LocalText.h"

namespace kestrom {

// The text TruncatedText gives for a value, formatted again only when the whole number
// changes: the HP and energy labels are rewritten every frame while the numbers rarely move.
class WholeNumberText {
 public:
  const std::string& For(float value) {
    // Non-finite values show as "0", like a zero; -0.5 truncates to -0, which shows as "0" too.
    const double whole = std::isfinite(value) ? std::trunc(static_cast<double>(value)) + 0.0 : 0.0;
    if (!whole_ || *whole_ != whole) {
      whole_ = whole;
      text_ = TruncatedText(value);
    }
    return text_;
  }

 private:
  std::optional<double> whole_;
  std::string text_;
};

}  // namespace kestrom
