/*
 * Supplies the real clocks: steady seconds, unaffected by changes to the system time, and the
 * calendar in UTC.
 */
#include "server/ServerClock.h"

#include <chrono>
#include <ctime>

namespace kestrom::server {

ServerClock ServerClock::System() {
  ServerClock clock;
  clock.seconds = [] {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  };
  clock.now = [] {
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // tm counts years from 1900 and months from 0.
    return DateTime{
        utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, 0};
  };
  return clock;
}

}  // namespace kestrom::server
