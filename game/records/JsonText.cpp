/*
 * Wraps the shared JSON reader, turning its failure into a ReadError prefixed with the caller's
 * name for the text.
 */
#include "game/records/JsonText.h"

#include <fmt/format.h>

#include "engine/core/JsonRead.h"

namespace kestrom {

Result<nlohmann::json> ParseJsonText(std::string_view text, std::string_view what) {
  engine::JsonRead read = engine::ReadJsonText(text);
  if (!read.ok()) return ReadError{fmt::format("{}: {}", what, read.error)};
  return std::move(read.value);
}

}  // namespace kestrom
