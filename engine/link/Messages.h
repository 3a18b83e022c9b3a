#pragma once

#include <cstdint>

#include "engine/link/ParameterDictionary.h"

namespace engine::link {

// A request: the operation code and its parameters.
struct OperationRequest {
  std::uint8_t operationCode = 0;
  ParameterDictionary parameters;

  friend bool operator==(const OperationRequest&, const OperationRequest&) = default;
};

// A response: the same operation code, a 16-bit return code and its parameters.
struct OperationResponse {
  std::uint8_t operationCode = 0;
  std::int16_t returnCode = 0;
  ParameterDictionary parameters;

  friend bool operator==(const OperationResponse&, const OperationResponse&) = default;
};

}  // namespace engine::link
