#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "game/records/Result.h"

namespace kestrom {

// Records nest at most three levels (a list of records holding a `User`); anything far deeper is
// not a server record and is refused before it costs memory.
inline constexpr int kMaxJsonDepth = 64;

// Parses JSON text from outside. Malformed or too deeply nested text gives an error naming `what`
// and the byte where it went wrong. The parser's own message is not passed on: it quotes the text
// around the fault, which may be a password.
Result<nlohmann::json> ParseJsonText(std::string_view text, std::string_view what);

}  // namespace kestrom
