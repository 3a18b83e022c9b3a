#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace kestrom {

// The component of type T on the object a scene reference names; null when the reference is
// empty, the object is gone or carries no such component. Scene references are optional in
// every Part, so every reader goes through this one check.
template <typename T>
T* ComponentOn(const engine::ObjectHandle& reference) {
  engine::Object* target = reference.get();
  return target ? target->GetComponent<T>() : nullptr;
}

}  // namespace kestrom
