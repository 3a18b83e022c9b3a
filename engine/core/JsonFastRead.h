#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

// The document, read by simdjson (several times faster than nlohmann's own reader on the data
// set), when the text is plain JSON that both readers take alike and nests no deeper than our
// limit. None for anything else (malformed or too deep text, unicode escapes, an integer -0):
// the caller then reads it the slow way, which keeps its refusals and their exact wording.
std::optional<nlohmann::json> ReadPlainJson(std::string_view text);

}  // namespace engine
