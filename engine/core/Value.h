#pragma once

#include <string>
#include <variant>

#include "engine/core/Handle.h"

namespace engine {

// The one argument a named message may carry.
using Value = std::variant<std::monostate, bool, int, float, std::string, ObjectHandle>;

const char* ValueTypeName(const Value& value);

// Converts a message argument to the receiver's own parameter type. Numbers convert between
// int and float (float to int rounds to nearest, NaN becomes 0, out-of-range values clamp with a
// warning); anything else must match exactly. Returns false when the types do not fit.
bool ConvertArgument(const Value& value, bool& out);
bool ConvertArgument(const Value& value, int& out);
bool ConvertArgument(const Value& value, float& out);
bool ConvertArgument(const Value& value, std::string& out);
bool ConvertArgument(const Value& value, ObjectHandle& out);

// The float-to-int rule on its own: nearest, NaN as 0, clamped to the int range.
int FloatToIntClamped(double value, bool* clamped = nullptr);

}  // namespace engine
