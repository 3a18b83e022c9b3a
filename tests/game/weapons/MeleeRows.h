#pragma once

#include <string_view>

namespace kestrom::testing {

// Whether the melee and shield arm table has a row for this class.
bool HasMeleeRow(std::string_view className);

}  // namespace kestrom::testing
