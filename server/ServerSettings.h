#pragma once

#include <cstddef>

#include "server/PasswordHash.h"
#include "server/SignInThrottle.h"

namespace kestrom::server {

// What the operator of a local server may set.
struct ServerSettings {
  PasswordCost passwordCost = PasswordCost::Interactive();
  // Logins from clients below this version are asked to update.
  float minimumVersion = 0.5f;
  // The developer tools (robot uploads and copies) are answered only when set.
  bool developer = false;
  // Password hashes run at once on this many threads (each takes the cost's memory); more wait
  // in a queue of `passwordQueue`, beyond which a sign-in is refused.
  std::size_t passwordThreads = 2;
  std::size_t passwordQueue = 256;
  SignInLimits signInLimits;
};

}  // namespace kestrom::server
