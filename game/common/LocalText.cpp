/*
 * Produces display strings: localized texts through the world's service, and floats cut to whole
 * numbers.
 */
#include "game/common/LocalText.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Localization.h"

namespace kestrom {

std::string LocalText(engine::World& world, std::string_view key,
                      std::initializer_list<engine::ui::FormatArg> args) {
  const auto* localization = world.GetService<engine::ui::Localization>();
  if (!localization) return std::string(key);
  return localization->Format(key, args);
}

std::string TruncatedText(float value) {
  if (!std::isfinite(value)) return "0";
  // Cutting comes before formatting because "{:.0f}" alone rounds: 3.7 would show as "4" instead
  // of "3".
  double whole = std::trunc(static_cast<double>(value));
  if (whole == 0.0) whole = 0.0;  // no "-0" for a remainder between -1 and 0
  return fmt::format("{:.0f}", whole);
}

}  // namespace kestrom
