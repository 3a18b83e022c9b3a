/*
 * Checks parameters against the protocol table as they enter or leave a dictionary. The templates
 * AddParameter and GetParameter turn typed values into plain or JSON form, then rely on Fits,
 * directly or through Add and Text. A refused add is logged and returns false, while a failed read
 * returns a ReadError for the caller to report. The operation code and role id are written
 * straight to the dictionary, without the table check.
 */
#include "game/net/ParameterTool.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace kestrom {

bool ParameterTool::Fits(ParameterCode code, ParameterValue expected, bool isObject) {
  const ParameterSpec* spec = FindParameter(code);
  if (!spec) return false;
  // The codes the shared table keeps for other tools carry what their tool puts there.
  if (spec->value == ParameterValue::Unused) return !isObject;
  // For an object `expected` plays no part: the code must be listed as Json. For a plain value the
  // kinds must be equal, so a code listed as Int refuses a Float.
  if (isObject) return spec->value == ParameterValue::Json;
  return spec->value == expected;
}

// The problem is a phrase that continues the sentence after the name and number, such as "is
// missing".
ReadError ParameterTool::Error(ParameterCode code, std::string_view problem) {
  return ReadError{
      fmt::format("parameter {} ({}) {}", NameOf(code), static_cast<int>(code), problem)};
}

void ParameterTool::RefuseForm(ParameterCode code) {
  engine::LogError(
      "ParameterTool: {} given in the wrong form (plain values travel as themselves, records as "
      "JSON); not added",
      NameOf(code));
}

bool ParameterTool::Add(ParameterDictionary& parameters, ParameterCode code,
                        engine::link::ParameterValue value, ParameterValue kind, bool isObject) {
  if (!Fits(code, kind, isObject)) {
    engine::LogError("ParameterTool: {} does not carry this kind of value; not added",
                     NameOf(code));
    return false;
  }
  // A key is never overwritten here: the value added first stays and the second is refused.
  if (!parameters.Add(static_cast<std::uint8_t>(code), std::move(value))) {
    engine::LogError("ParameterTool: {} is in the dictionary already; not added again",
                     NameOf(code));
    return false;
  }
  return true;
}

Result<std::string> ParameterTool::Text(const ParameterDictionary& parameters, ParameterCode code,
                                        ParameterValue kind) {
  // The kind also settles the form: Json is checked as an object, any other kind as a plain value.
  if (!Fits(code, kind, kind == ParameterValue::Json)) {
    return Error(code, kind == ParameterValue::Json ? "is not JSON text" : "is not a text");
  }
  const auto key = static_cast<std::uint8_t>(code);
  // Tested apart from the read below, so that an absent key and a value of another type give
  // different messages. It also means Find has an entry to dereference in the last error.
  if (!parameters.Contains(key)) return Error(code, "is missing");
  if (auto text = parameters.GetString(key)) return std::string(*text);
  return Error(
      code, fmt::format("holds a {}, not a string", engine::link::KindName(*parameters.Find(key))));
}

Result<SubCode> ParameterTool::GetSubcode(const ParameterDictionary& parameters) {
  const auto key = static_cast<std::uint8_t>(ParameterCode::SubCode);
  const auto value = parameters.GetInt(key);
  if (!value) return Error(ParameterCode::SubCode, "is missing or not an integer");
  // An integer is not enough: it must also map to a SubCode, or the read fails with its own
  // message.
  if (auto code = SubCodeFromWire(*value)) return *code;
  return Error(ParameterCode::SubCode, "names no sub code");
}

bool ParameterTool::AddSubcode(ParameterDictionary& parameters, SubCode code) {
  return Add(parameters, ParameterCode::SubCode, static_cast<std::int32_t>(code),
             ParameterValue::Int, false);
}

void ParameterTool::AddOperationcodeSubcodeRoleID(ParameterDictionary& parameters,
                                                  OperationCode operation, int roleId) {
  const auto operationKey = static_cast<std::uint8_t>(ParameterCode::OperationCode);
  const auto roleKey = static_cast<std::uint8_t>(ParameterCode::RoleID);
  // Add refuses a key that is present, so the old entries are removed first. A dictionary used
  // again thus gets the new operation and role; its sub code is left alone.
  parameters.Remove(operationKey);
  parameters.Remove(roleKey);
  // The operation travels as a single byte and the role id as a 32-bit integer, so the casts set
  // the wire types.
  parameters.Add(operationKey, static_cast<std::uint8_t>(operation));
  parameters.Add(roleKey, std::int32_t{roleId});
}

Result<int> DictTool::GetValue(const ParameterDictionary& parameters, ParameterCode key) {
  return ParameterTool::GetParameter<int>(parameters, key, false);
}

}  // namespace kestrom
