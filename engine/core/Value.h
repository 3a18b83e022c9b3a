#pragma once

#include <string>
#include <variant>

#include "engine/core/Handle.h"

namespace engine {

// The one argument a named message may carry.
using Value = std::variant<std::monostate, bool, int, float, std::string, ObjectHandle>;

const char* ValueTypeName(const Value& value);

// Converts a message argument to the receiver's own parameter type. Only numbers convert: int to
// float exactly, float to int to the nearest (NaN becomes 0, out-of-range values clamp with a
// warning). Every other kind, bool included, must match exactly: a bool is not a number here.
// Returns false when the types do not fit.
bool ConvertArgument(const Value& value, bool& out);
bool ConvertArgument(const Value& value, int& out);
bool ConvertArgument(const Value& value, float& out);
bool ConvertArgument(const Value& value, std::string& out);
bool ConvertArgument(const Value& value, ObjectHandle& out);

// The float-to-int rule on its own: nearest, NaN as 0, clamped to the int range.
int FloatToIntClamped(double value, bool* clamped = nullptr);

}  // namespace engine
