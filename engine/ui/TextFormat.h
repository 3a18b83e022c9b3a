#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::ui {

// One value for a localized text's placeholder.
class FormatArg {
 public:
  FormatArg(bool value) : value_(value) {}
  template <std::signed_integral T>
  FormatArg(T value) : value_(static_cast<long long>(value)) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool>) FormatArg(T value)
      : value_(static_cast<unsigned long long>(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(std::string value) : value_(std::move(value)) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(const char* value) : value_(std::string(value ? value : "")) {}

  // As "{0}" shows it: numbers in their shortest form that reads back as the same value.
  std::string Plain() const;
  // As "{0:F<digits>}" shows it: fixed point, ties away from zero; text is shown unchanged.
  std::string Fixed(int digits) const;

 private:
  std::variant<bool, long long, unsigned long long, float, double, std::string> value_;
};

// Fills "{0}", "{1}", ... and "{0:F1}" (any digit count up to 15; "F" alone means 2) with
// `args`; "{{" and "}}" give literal braces. A placeholder that is malformed, has an unknown
// format or names a missing argument stays as written, and a short note about it goes to
// `problems` when given. Arguments are inserted as they are: they are never read as patterns.
std::string FormatText(std::string_view pattern, std::span<const FormatArg> args,
                       std::vector<std::string>* problems = nullptr);

inline std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
  return FormatText(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace engine::ui
