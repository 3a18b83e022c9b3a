#pragma once

#include "server/PasswordHash.h"

namespace kestrom::server {

// What the operator of a local server may set.
struct ServerSettings {
  PasswordCost passwordCost = PasswordCost::Interactive();
  // Logins from clients below this version are asked to update.
  float minimumVersion = 0.5f;
  // The developer tools (robot uploads and copies) are answered only when set.
  bool developer = false;
};

}  // namespace kestrom::server
