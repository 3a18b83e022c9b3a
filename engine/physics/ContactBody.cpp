/*
 * Registers the marker component, which has no fields or behaviour here.
 */
#include "engine/physics/ContactBody.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine {
KESTROM_REGISTER_COMPONENT(ContactBody);
}  // namespace engine
