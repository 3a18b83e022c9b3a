#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "game/records/Result.h"

namespace kestrom {

// Parses JSON text from outside, with the nesting limit every data reader shares (records nest at
// most three levels; anything far deeper is refused before it costs memory). Malformed or too
// deeply nested text gives an error naming `what` and the byte where it went wrong. The parser's
// own message is not passed on: it quotes the text around the fault, which may be a password.
Result<nlohmann::json> ParseJsonText(std::string_view text, std::string_view what);

}  // namespace kestrom
