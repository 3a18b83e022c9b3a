#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing the game reads nests anywhere near this deep (a template tree, a list of records holding
// a `User`); text that does is refused before the parser's recursion or a later copy can exhaust
// the stack.
inline constexpr int kMaxJsonDepth = 64;

// The parsed document, or the reason it was refused.
struct JsonRead {
  nlohmann::json value;
  std::string error;     // empty when `value` holds the document
  bool missing = false;  // the file does not exist (as against existing and unreadable)

  bool ok() const { return error.empty(); }
};

// The byte (0-based) at which the nesting first passes kMaxJsonDepth, if it does. Brackets inside
// strings do not count; malformed text is left for the parser to report.
std::optional<std::size_t> FindTooDeep(std::string_view text);

// Parses JSON text from outside. The error says what went wrong and at which byte, never quoting
// the text itself (it may hold a password).
JsonRead ReadJsonText(std::string_view text);

// The int a JSON integer holds, or none when it is no integer or lies outside the int range. A
// large unsigned number is compared as such: 18446744073709551615 is out of range, never -1.
std::optional<int> JsonInt(const nlohmann::json& value);

// Reads and parses a file. A file that cannot be opened or read says so, apart from malformed text.
JsonRead ReadJsonFile(const std::filesystem::path& file);

}  // namespace engine
