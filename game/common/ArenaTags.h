#pragma once

namespace kestrom {

// The tags of the arena itself, compared as exact strings: projectiles burst on the floor and
// some end at the walls.
inline constexpr char kGroundTag[] = "Ground";
inline constexpr char kWallTag[] = "Wall";

}  // namespace kestrom
