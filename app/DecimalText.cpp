/*
 * Reads command-line numbers in two steps: PlainDigits settles the spelling, then Convert settles
 * the range.
 */
#include "app/DecimalText.h"

#include <charconv>

namespace kestrom {
namespace {

bool PlainDigits(std::string_view digits) {
  if (digits.empty()) return false;
  if (digits.size() > 1 && digits.front() == '0') return false;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

template <typename T>
std::optional<T> Convert(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value past the type's range comes back as an error, so 2147483648 is refused for a 32-bit
  // int.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::uint64_t> ReadDecimalUnsigned(std::string_view text) {
  if (!PlainDigits(text)) return std::nullopt;
  return Convert<std::uint64_t>(text);
}

std::optional<int> ReadDecimalInt(std::string_view text) {
  // The sign is dropped for the spelling test alone: "-7" checks "7", while "-" leaves nothing and
  // is refused.
  const std::string_view digits = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
  if (!PlainDigits(digits) || text == "-0") return std::nullopt;
  return Convert<int>(text);
}

}  // namespace kestrom
