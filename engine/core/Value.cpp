/*
 * Inspects which alternative a message argument holds, to name it for log text or copy it into a
 * receiver's parameter. The ConvertArgument overloads probe with get_if, so a mismatch returns
 * false without throwing and leaves `out` untouched.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

// The cases follow the order of alternatives in Value; reordering the variant means renumbering
// them.
const char* ValueTypeName(const Value& value) {
  switch (value.index()) {
    case 0:
      return "none";
    case 1:
      return "bool";
    case 2:
      return "int";
    case 3:
      return "float";
    case 4:
      return "string";
    case 5:
      return "object";
  }
  return "?";
}

int FloatToIntClamped(double value, bool* clamped) {
  if (clamped) *clamped = false;
  // NaN must leave early: it fails both range comparisons below and would reach the cast, which is
  // undefined for it.
  if (std::isnan(value)) return 0;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  // Halves go away from zero: 2.5 gives 3, -2.5 gives -3.
  const double rounded = std::round(value);
  // Tested after rounding, so 2147483647.4 fits while 2147483647.5 clamps.
  if (rounded < lo || rounded > hi) {
    if (clamped) *clamped = true;
    return rounded < lo ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  return static_cast<int>(rounded);
}

bool ConvertArgument(const Value& value, bool& out) {
  if (const bool* b = std::get_if<bool>(&value)) {
    out = *b;
    return true;
  }
  return false;
}

bool ConvertArgument(const Value& value, int& out) {
  if (const int* i = std::get_if<int>(&value)) {
    out = *i;
    return true;
  }
  if (const float* f = std::get_if<float>(&value)) {
    bool clamped = false;
    out = FloatToIntClamped(*f, &clamped);
    if (clamped) LogWarning("message argument {} is outside the int range; clamped to {}", *f, out);
    return true;
  }
  return false;
}

bool ConvertArgument(const Value& value, float& out) {
  if (const float* f = std::get_if<float>(&value)) {
    out = *f;
    return true;
  }
  if (const int* i = std::get_if<int>(&value)) {
    out = static_cast<float>(*i);
    return true;
  }
  return false;
}

bool ConvertArgument(const Value& value, std::string& out) {
  if (const std::string* s = std::get_if<std::string>(&value)) {
    out = *s;
    return true;
  }
  return false;
}

// Only the type is checked: a handle whose object is gone still converts.
bool ConvertArgument(const Value& value, ObjectHandle& out) {
  if (const ObjectHandle* h = std::get_if<ObjectHandle>(&value)) {
    out = *h;
    return true;
  }
  return false;
}

}  // namespace engine
