/*
 * Fills numbered placeholders in a text pattern in one pass from left to right. FormatText copies
 * literal characters and hands the inside of each brace pair to ParsePlaceholder. It then asks the
 * chosen FormatArg for its Plain or Fixed form. Fixed sends floating-point values through
 * FixedPoint, which rounds exact ties by hand and leaves the rest to fmt. Bad input never stops
 * the pass: the text is kept as written and a note is made.
 */
#include "engine/ui/TextFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace engine::ui {
namespace {

constexpr int kMaxFixedDigits = 15;
// Six digits keep the index at 999999 or below, so parsing it cannot overflow.
constexpr std::size_t kMaxIndexDigits = 6;

// Number of binary digits after the point in `value` (0 for whole numbers).
int FractionalBits(double value) {
  int exponent = 0;
  // The scaled mantissa holds the significant bits as a whole number, and its lowest set bit gives
  // the place of the last binary digit. For 2.25, frexp gives 0.5625 and exponent 2, the 53-bit
  // number has 49 trailing zeros, and 2 - 53 + 49 = -2 means two fractional bits.
  const double mantissa = std::frexp(std::fabs(value), &exponent);
  auto bits = static_cast<unsigned long long>(std::ldexp(mantissa, 53));
  if (bits == 0) return 0;
  int trailingZeros = 0;
  while ((bits & 1u) == 0) {
    bits >>= 1;
    ++trailingZeros;
  }
  const int lowestBit = exponent - 53 + trailingZeros;
  return lowestBit < 0 ? -lowestBit : 0;
}

// Fixed point with ties rounded away from zero, as players expect "2.25" with one digit to read
// "2.3". A binary value is an exact tie only when it has digits + 1 fractional bits; then its
// exact decimal form has digits + 1 places, ending in 5, and we round that text up by hand.
std::string FixedPoint(double value, int digits) {
  // Infinities and NaN have no digits to round by hand, so they take the fmt path together with
  // values that are not ties.
  if (!std::isfinite(value) || FractionalBits(value) != digits + 1) {
    return fmt::format("{:.{}f}", value, digits);
  }
  std::string exact = fmt::format("{:.{}f}", std::fabs(value), digits + 1);
  exact.pop_back();  // the final 5
  if (!exact.empty() && exact.back() == '.') exact.pop_back();
  int i = static_cast<int>(exact.size()) - 1;
  // Adds one to the last kept digit and carries through nines, stepping over the point. 2.25 to
  // one digit goes "2.25", "2.2", "2.3"; 9.5 to none goes "9", "0", and the carry left over puts a
  // 1 in front: "10".
  for (; i >= 0; --i) {
    if (exact[i] == '.') continue;
    if (exact[i] == '9') {
      exact[i] = '0';
    } else {
      ++exact[i];
      break;
    }
  }
  if (i < 0) exact.insert(exact.begin(), '1');
  return (value < 0 ? "-" : "") + exact;
}

struct Placeholder {
  std::size_t index = 0;
  // Empty means the plain form; "0:F" sets 2 and "0:F0" sets 0.
  std::optional<int> fixedDigits;
};

// Parses the inside of "{...}"; an error text when it is not a placeholder we fill.
std::string ParsePlaceholder(std::string_view inside, Placeholder& out) {
  const std::size_t colon = inside.find(':');
  const std::string_view number = inside.substr(0, colon);
  if (number.empty() || number.size() > kMaxIndexDigits) return "no argument number";
  for (char c : number) {
    if (c < '0' || c > '9') return "no argument number";
  }
  // The result needs no check, because the text is already known to be one to six decimal digits.
  std::from_chars(number.data(), number.data() + number.size(), out.index);
  if (colon == std::string_view::npos) return {};
  const std::string_view format = inside.substr(colon + 1);
  if (format.empty() || (format[0] != 'F' && format[0] != 'f')) return "unknown format";
  if (format.size() == 1) {
    out.fixedDigits = 2;
    return {};
  }
  int digits = 0;
  const auto [end, error] =
      std::from_chars(format.data() + 1, format.data() + format.size(), digits);
  // The whole rest must be a number in range: "F1x" stops early, "F-1" parses but is negative, and
  // "F16" is over the limit.
  if (error != std::errc() || end != format.data() + format.size() || digits < 0 ||
      digits > kMaxFixedDigits)
    return "unknown format";
  out.fixedDigits = digits;
  return {};
}

}  // namespace

std::string FormatArg::Plain() const {
  struct Visitor {
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(long long v) const { return fmt::format("{}", v); }
    std::string operator()(unsigned long long v) const { return fmt::format("{}", v); }
    // Without its own overload a float would widen to double, and 0.1f would print as
    // 0.10000000149011612.
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(double v) const { return fmt::format("{}", v); }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, value_);
}

// `digits` must not be negative. Integers skip the conversion to double, which would lose digits
// above 2^53; 7 with two digits gives "7.00".
std::string FormatArg::Fixed(int digits) const {
  // Whole numbers have no fraction to round: their digits and then the zeros.
  if (const auto* i = std::get_if<long long>(&value_))
    return fmt::format("{}{}{}", *i, digits > 0 ? "." : "", std::string(digits, '0'));
  if (const auto* u = std::get_if<unsigned long long>(&value_))
    return fmt::format("{}{}{}", *u, digits > 0 ? "." : "", std::string(digits, '0'));
  if (const auto* f = std::get_if<float>(&value_)) return FixedPoint(*f, digits);
  if (const auto* d = std::get_if<double>(&value_)) return FixedPoint(*d, digits);
  return Plain();
}

std::string FormatText(std::string_view pattern, std::span<const FormatArg> args,
                       std::vector<std::string>* problems) {
  const auto note = [&](std::string_view what, std::string_view written) {
    if (problems) problems->push_back(fmt::format("{} in \"{}\"", what, written));
  };
  std::string out;
  out.reserve(pattern.size() + 16);
  std::size_t pos = 0;
  while (pos < pattern.size()) {
    const char c = pattern[pos];
    if (c == '}') {
      if (pattern.substr(pos).starts_with("}}")) {
        out += '}';
        pos += 2;
      } else {
        note("a lone \"}\"", pattern.substr(pos, 1));
        out += '}';
        ++pos;
      }
      continue;
    }
    if (c != '{') {
      out += c;
      ++pos;
      continue;
    }
    if (pattern.substr(pos).starts_with("{{")) {
      out += '{';
      pos += 2;
      continue;
    }
    const std::size_t close = pattern.find('}', pos + 1);
    const std::size_t nextOpen = pattern.find('{', pos + 1);
    // Another "{" before the next "}" means this one was never closed. Only the brace itself is
    // copied, so in "{0 {1}" the later "{1}" is still filled.
    if (close == std::string_view::npos || nextOpen < close) {
      note("an unclosed \"{\"", pattern.substr(pos, std::min<std::size_t>(nextOpen, close) - pos));
      out += '{';
      ++pos;
      continue;
    }
    const std::string_view written = pattern.substr(pos, close + 1 - pos);
    Placeholder placeholder;
    std::string error = ParsePlaceholder(pattern.substr(pos + 1, close - pos - 1), placeholder);
    if (error.empty() && placeholder.index >= args.size()) error = "a missing argument";
    if (!error.empty()) {
      note(error, written);
      out += written;
    } else {
      const FormatArg& arg = args[placeholder.index];
      out += placeholder.fixedDigits ? arg.Fixed(*placeholder.fixedDigits) : arg.Plain();
    }
    pos = close + 1;
  }
  return out;
}

}  // namespace engine::ui
