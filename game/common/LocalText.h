#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/ui/TextFormat.h"

namespace engine {
class World;
}

namespace kestrom {

// The localized text of `key` with its placeholders filled. A world without a localization
// service (a bare test world) gets the key itself, as a missing key does.
std::string LocalText(engine::World& world, std::string_view key,
                      std::initializer_list<engine::ui::FormatArg> args = {});

// A number as the displays show it: truncated toward zero to a whole number ("-3" for -3.7).
std::string TruncatedText(float value);

}  // namespace kestrom
