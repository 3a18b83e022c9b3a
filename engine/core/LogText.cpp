/*
 * Makes outside text printable on one log line by cutting, escaping and quoting it.
 */
#include "engine/core/LogText.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {

std::string Quoted(std::string_view text) {
  std::string_view shown = text;
  if (shown.size() > kMaxQuotedBytes) {
    std::size_t cut = kMaxQuotedBytes;
    // Back up to the start of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    shown = text.substr(0, cut);
  }
  // With the default handler, dump() would throw on invalid UTF-8.
  std::string quoted = nlohmann::json(std::string(shown))
                           .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (shown.size() < text.size()) {
    // Goes inside the closing quote: 100 letters show as 80, the dots, the quote, then (100
    // bytes).
    quoted.insert(quoted.size() - 1, "...");
    quoted += fmt::format(" ({} bytes)", text.size());
  }
  return quoted;
}

}  // namespace engine
