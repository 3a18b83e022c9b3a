#pragma once

#include <functional>

#include "game/records/DateTime.h"

namespace kestrom::server {

// The server's two clocks, injected so tests decide what time it is: monotonic seconds (held
// replies) and the calendar (the day's stage enemies).
struct ServerClock {
  std::function<double()> seconds;
  std::function<DateTime()> now;

  static ServerClock System();
};

}  // namespace kestrom::server
