#pragma once

#include <string>
#include <string_view>

namespace kestrom {

// The bullet and arena tags that decide what a projectile hits; compared as exact strings.
// The robot tags themselves are the battle's (game/battle/SideTags.h).
inline constexpr std::string_view kPlayer1BulletTag = "Player1Bullet";
inline constexpr std::string_view kPlayer2BulletTag = "Player2Bullet";
inline constexpr std::string_view kGroundTag = "Ground";
inline constexpr std::string_view kWallTag = "Wall";

// Whether a bullet tagged `bulletTag` hurts a collider tagged `otherTag`: only the robot tag of
// the other number does.
inline bool HitsRobotTag(std::string_view bulletTag, std::string_view otherTag) {
  return (bulletTag == kPlayer1BulletTag && otherTag == "Player2") ||
         (bulletTag == kPlayer2BulletTag && otherTag == "Player1");
}

// The bullet tag of the other side; any other tag stays as it is.
inline std::string SwappedBulletTag(std::string_view tag) {
  if (tag == kPlayer1BulletTag) return std::string(kPlayer2BulletTag);
  if (tag == kPlayer2BulletTag) return std::string(kPlayer1BulletTag);
  return std::string(tag);
}

}  // namespace kestrom
