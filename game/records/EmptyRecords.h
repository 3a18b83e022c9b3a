#pragma once

namespace kestrom {

// Records of the shared library that carry no properties; the client never exchanges them, but
// they keep their place so both ends share one set of record types.
struct RobotDB {
  friend bool operator==(const RobotDB&, const RobotDB&) = default;
};
struct ArenaReplay {
  friend bool operator==(const ArenaReplay&, const ArenaReplay&) = default;
};
struct UserTime {
  friend bool operator==(const UserTime&, const UserTime&) = default;
};

}  // namespace kestrom
