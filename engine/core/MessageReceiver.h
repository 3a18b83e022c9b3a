#pragma once

#include <memory>
#include <vector>

namespace engine {

class Component;
struct OperationInfo;

// One component that answers a named message, with the operation that answers it.
struct MessageReceiver {
  Component* component;
  const OperationInfo* operation;
};

// Shared, so a delivery keeps the set it started with even when a receiver changes the tree and
// the cached set is built anew.
using MessageReceivers = std::shared_ptr<const std::vector<MessageReceiver>>;

}  // namespace engine
