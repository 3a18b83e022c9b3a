#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/records/ProtocolCodes.h"

namespace kestrom::server {

// What the server can do to its next replies of an operation, so tests see how the client takes
// a lost, late or damaged answer.
enum class FaultKind {
  Drop,                // the reply is never sent
  Delay,               // sent once `delaySeconds` have passed on the server's clock
  RemoveParameter,     // `parameter` taken out
  MistypeParameter,    // `parameter` sent as a 32-bit int instead of its kind
  BreakJson,           // `parameter` sent as text that is not JSON
  OtherReturnCode,     // `returnCode` instead of the real one
  OtherOperationCode,  // `operationCode` instead of the real one
  BadLength,           // sealed as usual, but its dictionary claims one entry more than it has
  BadOrder,            // sealed as usual, but its entries in descending key order
  CorruptBytes,        // sealed as usual, but the first entry's kind tag is no kind at all
  CorruptSealed,       // a byte of the sealed packet changed: it no longer opens
  ReplaySealed,        // the previous sealed reply sent again in its place
  SwapSealed,          // held back and sent after the next reply, so the two come reordered
  DropConnection,      // the connection dropped instead of a reply
};

struct Fault {
  FaultKind kind = FaultKind::Drop;
  double delaySeconds = 0.0;
  ParameterCode parameter = ParameterCode::User;
  std::int16_t returnCode = 0;
  std::uint8_t operationCode = 0;
};

// The faults queued per operation: each reply of that operation takes the next one.
class FaultPlan {
 public:
  void Add(OperationCode operation, Fault fault, int count = 1);
  std::optional<Fault> Next(OperationCode operation);
  void Clear() { queued_.clear(); }
  bool empty() const { return queued_.empty(); }

 private:
  std::map<OperationCode, std::vector<Fault>> queued_;
};

}  // namespace kestrom::server
