/*
 * Turns records, lists of records, int lists and date-times into JSON text and back. Both
 * directions are driven by the field table from RecordFields: it yields a typed pointer to each
 * member, and a visitor picks the handling for that type. Writing appends straight to one string,
 * while reading parses a whole tree first and then fills a default record from it. Inner readers
 * return a ValueError with a relative path, each enclosing level puts its own step in front, and
 * the public functions turn the result into a ReadError. The templates are compiled here for the
 * fixed set of types listed at the end.
 */
#include "game/records/RecordCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/records/JsonText.h"

namespace kestrom {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Merges several lambdas into one visitor by inheriting their call operators. std::visit needs a
// match for every alternative, so a new field type stops the build until both AppendValue and
// ReadValue handle it.
template <typename... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Deduces the base types from the lambdas in the braces, whose types cannot be written out.
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// ---- Writing -------------------------------------------------------------------------------

// The text is written directly, member by member, in exactly the bytes nlohmann's compact dump
// of the same tree gives: building the tree first cost as much again as the dump itself.

template <typename Record>
void AppendRecord(std::string& out, const Record& record);

// Text typed by the player may hold invalid UTF-8; it goes out with replacement characters
// instead of failing the whole request.
std::string Dump(const ordered_json& value) {
  return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// Writes the text with its quotes; empty text counts as plain and gives "".
void AppendString(std::string& out, std::string_view text) {
  // Plain printable ASCII goes out as it is; anything that needs escaping or a UTF-8 check
  // (rare: player text) takes the library's own path, so the bytes stay the library's.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    // Bytes from 0x80 up fail whether char is signed or not: as negative numbers they miss the
    // lower bound, as positive ones the upper.
    return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
  });
  if (!plain) {
    // The library's output already includes the quotes, hence the return before they are added
    // below.
    out += Dump(ordered_json(text));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

// Writes one member according to the pointer type held in `ref`. An unset optional goes out as
// null, not left out, and a discarded string is always null because there is no stored value to
// write.
void AppendValue(std::string& out, const ConstFieldRef& ref) {
  std::visit(Overloaded{
                 [&](const int* value) { fmt::format_to(std::back_inserter(out), "{}", *value); },
                 [&](const bool* value) { out += *value ? "true" : "false"; },
                 [&](const std::optional<std::string>* value) {
                   if (*value) {
                     AppendString(out, **value);
                   } else {
                     out += "null";
                   }
                 },
                 [&](const std::optional<User>* value) {
                   if (*value) {
                     AppendRecord(out, **value);
                   } else {
                     out += "null";
                   }
                 },
                 [&](const DateTime* value) { AppendString(out, FormatDateTime(*value)); },
                 [&](DiscardedString) { out += "null"; },
             },
             ref);
}

// Writes all fields in table order, so equal records give equal text. A nested User comes back
// through here from AppendValue, which is why the template is declared ahead of it.
template <typename Record>
void AppendRecord(std::string& out, const Record& record) {
  out += '{';
  bool first = true;
  for (const Field<Record>& field : RecordFields<Record>()) {
    if (!first) out += ',';
    first = false;
    AppendString(out, field.name);
    out += ':';
    AppendValue(out, field.access.read(record, field.slot));
  }
  out += '}';
}

// ---- Reading -------------------------------------------------------------------------------

// Why a value could not be read: where below the value (".User.Gold", "[2].ID"; empty for the
// value itself) and what was wrong with it.
struct ValueError {
  // Grows from the inside out: a bad Gold starts with an empty path, becomes ".Gold" in its
  // record, ".User.Gold" one level up and "[2].User.Gold" in a list.
  std::string path;
  std::string problem;
};

// The words carry their article so that they fit into "expected an int, got a string".
std::string_view KindOf(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "a bool";
    case json::value_t::string:
      return "a string";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::binary:
      return "binary data";
    case json::value_t::discarded:
      return "nothing";
    // Covers the signed, unsigned and floating-point kinds, which the library keeps apart.
    default:
      return "a number";
  }
}

// The path stays empty because only the callers know where the value sits.
ValueError WrongType(std::string_view expected, const json& value) {
  return {"", fmt::format("expected {}, got {}", expected, KindOf(value))};
}

// Accepts any JSON number that is exactly a 32-bit int, and leaves `out` untouched on failure.
std::optional<ValueError> ReadInt(const json& value, int& out) {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  // Built only when a number does not fit: most reads are of plain ints.
  const auto outOfRange = [] {
    return ValueError{"", "expected an int, got a number outside the 32-bit range"};
  };
  // Has to come before the signed test, because is_number_integer is also true for unsigned
  // values. Read as signed, 18446744073709551615 would become -1 and pass the range test.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kMax)) return outOfRange();
    out = static_cast<int>(number);
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < kMin || number > kMax) return outOfRange();
    out = static_cast<int>(number);
    return std::nullopt;
  }
  if (value.is_number_float()) {
    // 3.0 and 3e2 are ints written another way; 3.5 is not an int.
    const double number = value.get<double>();
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. Both limits are exact as doubles, so the comparison loses nothing.
    if (!std::isfinite(number) || number < static_cast<double>(kMin) ||
        number > static_cast<double>(kMax)) {
      return outOfRange();
    }
    if (std::trunc(number) != number) {
      return ValueError{"", "expected an int, got a fractional number"};
    }
    out = static_cast<int>(number);
    return std::nullopt;
  }
  return WrongType("an int", value);
}

// Declared ahead because ReadValue and FromJson call each other for a nested User.
template <typename Record>
std::optional<ValueError> FromJson(const json& value, Record& out);

// Stores one JSON value in the member `ref` points to. Null is accepted for strings, a nested User
// and discarded strings; for an int, a bool or a date-time it is an error.
std::optional<ValueError> ReadValue(const json& value, const FieldRef& ref) {
  return std::visit(Overloaded{
                        [&](int* out) { return ReadInt(value, *out); },
                        [&](bool* out) -> std::optional<ValueError> {
                          if (!value.is_boolean()) return WrongType("a bool", value);
                          *out = value.get<bool>();
                          return std::nullopt;
                        },
                        [&](std::optional<std::string>* out) -> std::optional<ValueError> {
                          if (value.is_null()) {
                            out->reset();
                          } else if (value.is_string()) {
                            *out = value.get_ref<const std::string&>();
                          } else {
                            return WrongType("a string or null", value);
                          }
                          return std::nullopt;
                        },
                        [&](std::optional<User>* out) -> std::optional<ValueError> {
                          if (value.is_null()) {
                            out->reset();
                            return std::nullopt;
                          }
                          // Filled separately and moved in only on success, so a failed read
                          // leaves the old value, and members missing from the text get a new
                          // User's defaults rather than old contents.
                          User user;
                          if (std::optional<ValueError> error = FromJson(value, user)) return error;
                          *out = std::move(user);
                          return std::nullopt;
                        },
                        [&](DateTime* out) -> std::optional<ValueError> {
                          if (!value.is_string()) return WrongType("a date-time string", value);
                          const std::optional<DateTime> time =
                              ParseDateTime(value.get_ref<const std::string&>());
                          if (!time) return ValueError{"", "expected an ISO 8601 date-time"};
                          *out = *time;
                          return std::nullopt;
                        },
                        [&](DiscardedString) -> std::optional<ValueError> {
                          // The text is dropped, but its type is still checked, so a number here
                          // is reported like any other mismatch.
                          if (!value.is_null() && !value.is_string())
                            return WrongType("a string or null", value);
                          return std::nullopt;
                        },
                    },
                    ref);
}

// Walks the field table, not the JSON, so unknown members are ignored. It stops at the first
// error, with earlier fields already stored; callers must discard `out` then.
template <typename Record>
std::optional<ValueError> FromJson(const json& value, Record& out) {
  if (!value.is_object()) return WrongType("an object", value);
  for (const Field<Record>& field : RecordFields<Record>()) {
    const auto member = value.find(field.name);
    // A missing member is no error: the field keeps the value it had in `out`.
    if (member == value.end()) continue;
    if (std::optional<ValueError> error =
            ReadValue(*member, field.access.locate(out, field.slot))) {
      error->path.insert(0, "." + field.name);
      return error;
    }
  }
  return std::nullopt;
}

// Joins the three parts: reading [1,"x"] as an int list gives "list of int[1]: expected an int,
// got a string".
ReadError ToReadError(std::string_view what, const ValueError& error) {
  return {fmt::format("{}{}: {}", what, error.path, error.problem)};
}

// Runs a reader so that nothing it throws (an allocation failure, say) escapes to the caller.
template <typename T, typename Read>
Result<T> Guarded(std::string_view what, Read read) {
  try {
    return read();
  } catch (const std::exception&) {
    // The exception's own text is dropped; the message names just what was being read.
    return ReadError{fmt::format("{}: could not be read", what)};
  }
}

}  // namespace

template <typename Record>
std::string WriteRecord(const Record& record) {
  std::string out;
  AppendRecord(out, record);
  return out;
}

// The record starts out default-constructed, so {} reads as a default record. On any error the
// half-filled record is dropped and only the error returned.
template <typename Record>
Result<Record> ReadRecord(std::string_view text) {
  constexpr std::string_view what = kRecordName<Record>;
  return Guarded<Record>(what, [&]() -> Result<Record> {
    Result<json> parsed = ParseJsonText(text, what);
    if (!parsed) return parsed.error();
    Record record;
    if (std::optional<ValueError> error = FromJson(parsed.value(), record)) {
      return ToReadError(what, *error);
    }
    return record;
  });
}

// No records give "[]".
template <typename Record>
std::string WriteList(std::span<const Record> records) {
  std::string out = "[";
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0) out += ',';
    AppendRecord(out, records[i]);
  }
  out += ']';
  return out;
}

template <typename Record>
Result<std::vector<Record>> ReadList(std::string_view text) {
  // Held as a string because it is built at run time. Guarded and the lambda only refer to it, so
  // it must outlive the call.
  const std::string what = fmt::format("list of {}", kRecordName<Record>);
  return Guarded<std::vector<Record>>(what, [&]() -> Result<std::vector<Record>> {
    Result<json> parsed = ParseJsonText(text, what);
    if (!parsed) return parsed.error();
    const json& array = parsed.value();
    if (!array.is_array()) return ToReadError(what, WrongType("an array", array));
    // Sized up front so that each element is read in place. One bad element, null included, fails
    // the whole list.
    std::vector<Record> records(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
      if (std::optional<ValueError> error = FromJson(array[i], records[i])) {
        error->path.insert(0, fmt::format("[{}]", i));
        return ToReadError(what, *error);
      }
    }
    return records;
  });
}

std::string WriteIntList(std::span<const int> values) {
  return Dump(ordered_json(std::vector<int>(values.begin(), values.end())));
}

Result<std::vector<int>> ReadIntList(std::string_view text) {
  constexpr std::string_view what = "list of int";
  return Guarded<std::vector<int>>(what, [&]() -> Result<std::vector<int>> {
    Result<json> parsed = ParseJsonText(text, what);
    if (!parsed) return parsed.error();
    const json& array = parsed.value();
    if (!array.is_array()) return ToReadError(what, WrongType("an array", array));
    std::vector<int> values(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
      if (std::optional<ValueError> error = ReadInt(array[i], values[i])) {
        // Assigned rather than inserted, because ReadInt always returns an empty path.
        error->path = fmt::format("[{}]", i);
        return ToReadError(what, *error);
      }
    }
    return values;
  });
}

// The result is a JSON string with its quotes, not the bare date-time, and ReadDateTimeValue
// expects it in that form.
std::string WriteDateTimeValue(const DateTime& time) {
  return Dump(FormatDateTime(time));
}

Result<DateTime> ReadDateTimeValue(std::string_view text) {
  constexpr std::string_view what = "date-time";
  return Guarded<DateTime>(what, [&]() -> Result<DateTime> {
    Result<json> parsed = ParseJsonText(text, what);
    if (!parsed) return parsed.error();
    DateTime time;
    // The pointer type selects the date-time branch of ReadValue, so a lone date-time follows the
    // same rules as one inside a record.
    if (std::optional<ValueError> error = ReadValue(parsed.value(), &time)) {
      return ToReadError(what, *error);
    }
    return time;
  });
}

// Compiles the four templates for one type. Their bodies are visible only here, so other code can
// link only against the types listed below; a new record type needs its own line.
#define KESTROM_RECORD_CODEC(Type)                             \
  template std::string WriteRecord<Type>(const Type&);         \
  template Result<Type> ReadRecord<Type>(std::string_view);    \
  template std::string WriteList<Type>(std::span<const Type>); \
  template Result<std::vector<Type>> ReadList<Type>(std::string_view);

KESTROM_RECORD_CODEC(User)
KESTROM_RECORD_CODEC(Robot)
KESTROM_RECORD_CODEC(AIBuild)
KESTROM_RECORD_CODEC(Bag)
KESTROM_RECORD_CODEC(GearBuild)
KESTROM_RECORD_CODEC(InventoryItemDB)
KESTROM_RECORD_CODEC(RobotDB)
KESTROM_RECORD_CODEC(ArenaReplay)
KESTROM_RECORD_CODEC(UserTime)
KESTROM_RECORD_CODEC(ShopPart)
KESTROM_RECORD_CODEC(ShopAIPart)
KESTROM_RECORD_CODEC(ShopPlan)
KESTROM_RECORD_CODEC(TempShopPart)
KESTROM_RECORD_CODEC(TempShopAIPart)
KESTROM_RECORD_CODEC(TempShopPlan)
KESTROM_RECORD_CODEC(Arena)
KESTROM_RECORD_CODEC(Challenge)
KESTROM_RECORD_CODEC(FriendList)

#undef KESTROM_RECORD_CODEC

}  // namespace kestrom
