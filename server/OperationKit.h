#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "game/net/ParameterTool.h"
#include "server/GameServer.h"

namespace kestrom::server {

// A request parameter the checked request carries, decoded into its record.
template <typename T>
Result<T> ReadSent(const OperationContext& context, ParameterCode code) {
  if constexpr (std::is_same_v<T, int>) {
    return ParameterTool::GetParameter<int>(context.parameters, code, false);
  } else {
    return ParameterTool::GetParameter<T>(context.parameters, code, true);
  }
}

// A reply parameter in the kind the protocol table gives it.
template <typename T>
void Put(Reply& reply, ParameterCode code, const T& value) {
  if constexpr (std::is_same_v<T, int>) {
    ParameterTool::AddParameter(reply.parameters, code, value, false);
  } else {
    ParameterTool::AddParameter(reply.parameters, code, value, true);
  }
}

// One log line for a refused operation: what was wrong, never a value the player sent.
inline void Refuse(const OperationContext& context, std::string_view why) {
  engine::LogWarning("server: {} refused: {}", context.operation.name, why);
}

}  // namespace kestrom::server
