#pragma once

#include "engine/platform/Device.h"
#include "game/records/DateTime.h"

namespace engine {
class World;
}

namespace kestrom {

// What a countdown label shows: hours and minutes left of a period that began at a stamp.
struct CountdownParts {
  int hours = 0;
  int minutes = 0;
};

// The time between the two instants decides, zones honoured; a stamp without a zone is read in
// the device's. Within the period the label reads the period minus the elapsed hours and 60 minus
// the elapsed minutes (right after the stamp: the period and 60); from the period on it reads 0
// and 0, and a stamp still ahead of the clock reads as if no time had passed.
CountdownParts CountdownLeft(const DateTime& since, const engine::LocalDateTime& now,
                             int periodHours);
// The same against the device's local time now.
CountdownParts CountdownLeft(engine::World& world, const DateTime& since, int periodHours);

// Whole hours from `since` to the device's local time now; 0 for a stamp ahead of it.
int HoursSince(engine::World& world, const DateTime& since);

}  // namespace kestrom
