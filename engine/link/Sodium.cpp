#include "engine/link/Sodium.h"

#include <sodium.h>

#include <cstdlib>
#include <mutex>

namespace engine::link {

void EnsureSodium() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Without a working random source no key can be made: nothing sensible goes on.
    if (sodium_init() < 0) std::abort();
  });
}

}  // namespace engine::link
