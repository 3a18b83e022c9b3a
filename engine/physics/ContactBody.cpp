#include "engine/physics/ContactBody.h"

namespace engine {
KESTROM_REGISTER_COMPONENT(ContactBody);
}  // namespace engine
