#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/link/ParameterDictionary.h"
#include "game/records/DateTime.h"
#include "game/records/ProtocolCodes.h"
#include "game/records/ProtocolTable.h"
#include "game/records/RecordCodec.h"
#include "game/records/Result.h"

namespace kestrom {

using engine::link::ParameterDictionary;

// Puts values into a parameter dictionary and reads them back. With `isObject` a value travels as
// its JSON text (a record, a list, a date-time); otherwise as itself: a 32-bit int, a 32-bit
// float or a text. Every kind is checked against the protocol table, so a request cannot send a
// parameter in another kind than the server reads. Nothing throws: a refusal is false or a
// ReadError whose message names the parameter, never its value.
class ParameterTool {
 public:
  template <typename T>
  static bool AddParameter(ParameterDictionary& parameters, ParameterCode code, const T& value,
                           bool isObject);

  template <typename T>
  static Result<T> GetParameter(const ParameterDictionary& parameters, ParameterCode code,
                                bool isObject);

  static Result<SubCode> GetSubcode(const ParameterDictionary& parameters);
  static bool AddSubcode(ParameterDictionary& parameters, SubCode code);
  static void AddOperationcodeSubcodeRoleID(ParameterDictionary& parameters,
                                            OperationCode operation, int roleId);

  // The kind a parameter code carries, and whether `isObject` and a plain kind fit it.
  static bool Fits(ParameterCode code, ParameterValue expected, bool isObject);

 private:
  static bool Add(ParameterDictionary& parameters, ParameterCode code,
                  engine::link::ParameterValue value, ParameterValue kind, bool isObject);
  static Result<std::string> Text(const ParameterDictionary& parameters, ParameterCode code,
                                  ParameterValue kind);
  static ReadError Error(ParameterCode code, std::string_view problem);
  static void RefuseForm(ParameterCode code);
};

// Reads a plain integer that may be absent (the reward amounts): the value, or a ReadError for an
// absent key or a value of another kind.
class DictTool {
 public:
  static Result<int> GetValue(const ParameterDictionary& parameters, ParameterCode key);
};

namespace parameter_detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};

template <typename T>
std::string ToJson(const T& value) {
  if constexpr (std::is_same_v<T, DateTime>) {
    return WriteDateTimeValue(value);
  } else if constexpr (std::is_same_v<T, std::vector<int>>) {
    return WriteIntList(value);
  } else if constexpr (IsVector<T>::value) {
    return WriteList(std::span<const typename IsVector<T>::Element>(value));
  } else {
    return WriteRecord(value);
  }
}

template <typename T>
Result<T> FromJson(std::string_view text) {
  if constexpr (std::is_same_v<T, DateTime>) {
    return ReadDateTimeValue(text);
  } else if constexpr (std::is_same_v<T, std::vector<int>>) {
    return ReadIntList(text);
  } else if constexpr (IsVector<T>::value) {
    return ReadList<typename IsVector<T>::Element>(text);
  } else {
    return ReadRecord<T>(text);
  }
}

}  // namespace parameter_detail

template <typename T>
bool ParameterTool::AddParameter(ParameterDictionary& parameters, ParameterCode code,
                                 const T& value, bool isObject) {
  if (isObject) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>) {
      RefuseForm(code);
      return false;
    } else {
      return Add(parameters, code, parameter_detail::ToJson(value), ParameterValue::Json, true);
    }
  }
  if constexpr (std::is_same_v<T, int>) {
    return Add(parameters, code, std::int32_t{value}, ParameterValue::Int, false);
  } else if constexpr (std::is_same_v<T, float>) {
    return Add(parameters, code, value, ParameterValue::Float, false);
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return Add(parameters, code, std::string(std::string_view(value)), ParameterValue::String,
               false);
  } else {
    // A record has no plain form.
    RefuseForm(code);
    return false;
  }
}

template <typename T>
Result<T> ParameterTool::GetParameter(const ParameterDictionary& parameters, ParameterCode code,
                                      bool isObject) {
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> ||
                std::is_same_v<T, std::string>) {
    if (isObject) return Error(code, "is a plain value, read without JSON");
    const auto key = static_cast<std::uint8_t>(code);
    if (!parameters.Contains(key)) return Error(code, "is missing");
    if constexpr (std::is_same_v<T, int>) {
      if (!Fits(code, ParameterValue::Int, false)) return Error(code, "is not an integer");
      if (auto value = parameters.GetInt(key)) return int{*value};
      return Error(code, "is not an integer of 32 bits or fewer");
    } else if constexpr (std::is_same_v<T, float>) {
      if (!Fits(code, ParameterValue::Float, false)) return Error(code, "is not a float");
      if (auto value = parameters.GetFloat(key)) return *value;
      return Error(code, "is not a 32-bit float");
    } else {
      Result<std::string> text = Text(parameters, code, ParameterValue::String);
      return text;
    }
  } else {
    if (!isObject) return Error(code, "is JSON text, read with isObject");
    Result<std::string> text = Text(parameters, code, ParameterValue::Json);
    if (!text) return text.error();
    Result<T> decoded = parameter_detail::FromJson<T>(text.value());
    if (!decoded) return Error(code, "is not readable JSON: " + decoded.error().message);
    return decoded;
  }
}

}  // namespace kestrom
