/*
 * Registers HitRecorderProbe from a single source file, not from the header.
 */
#include "ProjectileArena.h"

namespace kestrom::testing {
KESTROM_REGISTER_COMPONENT(HitRecorderProbe);
}
