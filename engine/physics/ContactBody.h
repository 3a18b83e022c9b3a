#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

// Marks an object as the body of the colliders below it: their trigger callbacks also reach
// this object's components (a module hearing the zones of its children).
class ContactBody : public Component {
 public:
  static void Describe(ComponentDescriptor<ContactBody>&) {}
};

}  // namespace engine
