/*
 * Refuses a request that does not fit its operation's entry in the protocol table, returning the
 * first problem found or nothing when it fits. CheckRequest first turns away parameters the
 * operation does not take, then has CheckValue test each one it does, and last applies the user
 * name rule.
 */
#include "server/RequestCheck.h"

#include <fmt/format.h>

#include "engine/link/ParameterDictionary.h"
#include "game/records/JsonText.h"
#include "server/Accounts.h"

namespace kestrom::server {

namespace {

std::string Problem(const OperationSpec& operation, ParameterCode code, std::string_view what) {
  return fmt::format("{}: parameter {} ({}) {}", operation.name, NameOf(code),
                     static_cast<int>(code), what);
}

std::optional<std::string> CheckValue(const OperationSpec& operation, const ParameterSpec& spec,
                                      const engine::link::ParameterDictionary& parameters) {
  const auto key = static_cast<std::uint8_t>(spec.code);
  const engine::link::ParameterValue* value = parameters.Find(key);
  // Tested before the kind, so an absent parameter is reported as missing and not as the wrong
  // type.
  if (!value) return Problem(operation, spec.code, "is missing");
  switch (spec.value) {
    case ParameterValue::Int:
      if (!parameters.GetInt(key)) return Problem(operation, spec.code, "is not an integer");
      break;
    case ParameterValue::Float:
      if (!parameters.GetFloat(key)) return Problem(operation, spec.code, "is not a float");
      break;
    case ParameterValue::String:
      if (!parameters.GetString(key)) return Problem(operation, spec.code, "is not a text");
      break;
    case ParameterValue::Json: {
      const auto text = parameters.GetString(key);
      if (!text) return Problem(operation, spec.code, "is not JSON text");
      // The parsed result is thrown away; only whether the text can be read matters here.
      if (!ParseJsonText(*text, spec.name)) {
        return Problem(operation, spec.code, "is not readable JSON");
      }
      break;
    }
    case ParameterValue::Unused:
      return Problem(operation, spec.code, "is not used by any operation");
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckRequest(const OperationSpec& operation,
                                        const engine::link::ParameterDictionary& parameters) {
  // Extras are looked for first: a request with one unknown parameter and one missing is refused
  // for the unknown one.
  for (const auto& [key, value] : parameters) {
    const auto code = ParameterCodeFromWire(key);
    if (!code || !operation.sends.contains(*code)) {
      return fmt::format("{}: parameter {} is not one this operation takes", operation.name, key);
    }
  }
  for (ParameterCode code : operation.sends.items()) {
    const ParameterSpec* spec = FindParameter(code);
    if (!spec) return Problem(operation, code, "is not in the table");
    if (auto problem = CheckValue(operation, *spec, parameters)) return problem;
  }
  if (operation.sends.contains(ParameterCode::Username)) {
    const auto name = parameters.GetString(static_cast<std::uint8_t>(ParameterCode::Username));
    // The dereference relies on the loop above having found Username and read it as text, so this
    // check must stay after it and the table must keep that parameter a text kind.
    if (!Accounts::ValidUsername(*name)) {
      return Problem(operation, ParameterCode::Username, "is not 1 to 7 characters long");
    }
  }
  return std::nullopt;
}

}  // namespace kestrom::server
