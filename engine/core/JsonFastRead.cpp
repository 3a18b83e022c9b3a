#include "engine/core/JsonFastRead.h"

#include <cstdint>
#include <string>

#include "engine/core/JsonRead.h"
#include "engine/core/SimdJsonParser.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using simdjson::dom::element;
using simdjson::dom::element_type;

// False when the element holds something nlohmann would read differently.
bool Convert(element from, Json& to) {
  switch (from.type()) {
    case element_type::ARRAY: {
      simdjson::dom::array array;
      if (from.get_array().get(array) != simdjson::SUCCESS) return false;
      to = Json::array();
      auto& items = to.get_ref<Json::array_t&>();
      for (element item : array) {
        if (!Convert(item, items.emplace_back())) return false;
      }
      return true;
    }
    case element_type::OBJECT: {
      simdjson::dom::object object;
      if (from.get_object().get(object) != simdjson::SUCCESS) return false;
      to = Json::object();
      auto& fields = to.get_ref<Json::object_t&>();
      for (auto [key, value] : object) {
        // A repeated key: the last one holds, as in nlohmann's reader.
        if (!Convert(value, fields[std::string(key)])) return false;
      }
      return true;
    }
    case element_type::INT64: {
      // nlohmann keeps every non-negative integer as unsigned.
      const std::int64_t number = from.get_int64().value_unsafe();
      if (number >= 0) {
        to = static_cast<std::uint64_t>(number);
      } else {
        to = number;
      }
      return true;
    }
    case element_type::UINT64:
      to = from.get_uint64().value_unsafe();
      return true;
    case element_type::DOUBLE:
      to = from.get_double().value_unsafe();
      return true;
    case element_type::STRING:
      to = std::string(from.get_string().value_unsafe());
      return true;
    case element_type::BOOL:
      to = from.get_bool().value_unsafe();
      return true;
    case element_type::NULL_VALUE:
      to = nullptr;
      return true;
  }
  return false;
}

// "-0" is a signed integer to nlohmann and reads as 0, like "0", here.
bool HoldsNegativeIntegerZero(std::string_view text) {
  for (std::size_t at = text.find("-0"); at != std::string_view::npos;
       at = text.find("-0", at + 2)) {
    const char next = at + 2 < text.size() ? text[at + 2] : ' ';
    if (next != '.' && next != 'e' && next != 'E') return true;
  }
  return false;
}

}  // namespace

namespace {

// The parser's buffers come to about ten times the largest document read. Most data files are a
// few kilobytes; a larger one's buffers are given back once it is read, so that a process reading
// a catalogue or a scene once does not keep them to its end.
constexpr std::size_t kKeptCapacity = 16 * 1024;

simdjson::dom::parser MadeParser() {
  simdjson::dom::parser made;
  // The depth limit holds for every later, larger capacity too.
  if (made.allocate(kKeptCapacity, kMaxJsonDepth) != simdjson::SUCCESS)
    return simdjson::dom::parser();
  return made;
}

}  // namespace

simdjson::dom::parser& SharedJsonParser() {
  thread_local simdjson::dom::parser parser = MadeParser();
  return parser;
}

void TrimSharedJsonParser() {
  simdjson::dom::parser& parser = SharedJsonParser();
  if (parser.capacity() > kKeptCapacity) parser = MadeParser();
}

std::optional<Json> ReadPlainJson(std::string_view text) {
  // Escaped code points (lone surrogates above all) are where the two readers part; the data set
  // writes its text as UTF-8 and has none.
  if (text.find("\\u") != std::string_view::npos || HoldsNegativeIntegerZero(text))
    return std::nullopt;
  simdjson::dom::parser& parser = SharedJsonParser();
  if (parser.max_depth() > static_cast<std::size_t>(kMaxJsonDepth)) return std::nullopt;
  element root;
  if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
  Json document;
  const bool converted = Convert(root, document);
  TrimSharedJsonParser();
  if (!converted) return std::nullopt;
  return document;
}

}  // namespace engine
