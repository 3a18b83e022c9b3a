/*
 * Keeps a first-in, first-out queue of faults per operation code; taking an operation's last fault
 * also removes its map entry, which is what empty() looks at.
 */
#include "server/Faults.h"

namespace kestrom::server {

void FaultPlan::Add(OperationCode operation, Fault fault, int count) {
  auto& list = queued_[operation];
  for (int i = 0; i < count; ++i) list.push_back(fault);
}

std::optional<Fault> FaultPlan::Next(OperationCode operation) {
  const auto at = queued_.find(operation);
  if (at == queued_.end() || at->second.empty()) return std::nullopt;
  Fault fault = at->second.front();
  at->second.erase(at->second.begin());
  if (at->second.empty()) queued_.erase(at);
  return fault;
}

}  // namespace kestrom::server
