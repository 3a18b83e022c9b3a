#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/DateTime.h"
#include "game/records/RecordFields.h"
#include "game/records/Result.h"

namespace kestrom {

// The JSON wire form of the server records: one object per record, every member under its
// declared name in declaration order, unset members as null, no indentation.
//
// Reading is lenient about which members are present (absent ones stay unset, unknown ones are
// ignored) and strict about their types: a wrong JSON type (null in an int or bool included), a
// fractional or out-of-range int, a bad date-time or malformed text fails the whole read. A failed
// read never yields a partly filled record and never throws.

template <typename Record>
std::string WriteRecord(const Record& record);
template <typename Record>
Result<Record> ReadRecord(std::string_view text);

template <typename Record>
std::string WriteList(std::span<const Record> records);
template <typename Record>
Result<std::vector<Record>> ReadList(std::string_view text);

// A list of ints (the row ids of cards to delete) and a date-time sent on its own.
std::string WriteIntList(std::span<const int> values);
Result<std::vector<int>> ReadIntList(std::string_view text);
std::string WriteDateTimeValue(const DateTime& time);
Result<DateTime> ReadDateTimeValue(std::string_view text);

}  // namespace kestrom
