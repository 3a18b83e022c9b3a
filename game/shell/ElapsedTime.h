#pragma once

#include "game/records/DateTime.h"

namespace engine {
class World;
}

namespace kestrom {

// The hours (0 to 23) and minutes (0 to 59) components of a time span, as the countdown labels
// read them: not its totals. Both are negative for a span that runs backwards.
struct SpanParts {
  int hours = 0;
  int minutes = 0;
};

SpanParts SpanBetween(const DateTime& from, const DateTime& to);
// From `since` to the device's local time now.
SpanParts ElapsedSince(engine::World& world, const DateTime& since);

}  // namespace kestrom
