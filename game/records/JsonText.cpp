#include "game/records/JsonText.h"

#include <fmt/format.h>

#include <cstddef>
#include <optional>

namespace kestrom {
namespace {

// The byte at which the nesting first passes the limit, if it does. Brackets inside strings do not
// count; malformed text is left for the parser to report.
std::optional<std::size_t> FindTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

Result<nlohmann::json> ParseJsonText(std::string_view text, std::string_view what) {
  if (const std::optional<std::size_t> at = FindTooDeep(text)) {
    return ReadError{fmt::format("{}: JSON nested deeper than {} levels at byte {}", what,
                                 kMaxJsonDepth, *at + 1)};
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    return ReadError{fmt::format("{}: malformed JSON at byte {}", what, error.byte)};
  } catch (const std::exception&) {
    return ReadError{fmt::format("{}: JSON text could not be read", what)};
  }
}

}  // namespace kestrom
