#pragma once

#include <string>
#include <string_view>

namespace kestrom {

// The side tags: a robot, its mounts and what it deploys carry its robot tag; its bullets carry
// its bullet tag. Hits compare the own tag with the other side's, as exact strings. Plain char
// arrays, like the message names, so they serve a std::string and a view alike.
inline constexpr char kPlayer1Tag[] = "Player1";
inline constexpr char kPlayer2Tag[] = "Player2";
inline constexpr char kPlayer1BulletTag[] = "Player1Bullet";
inline constexpr char kPlayer2BulletTag[] = "Player2Bullet";

// Whether `tag` is one robot's side tag.
constexpr bool IsRobotTag(std::string_view tag) {
  return tag == kPlayer1Tag || tag == kPlayer2Tag;
}

// True when `own` is one robot's side tag and `other` is the other robot's, compared exactly.
constexpr bool IsEnemySide(std::string_view own, std::string_view other) {
  return (own == kPlayer1Tag && other == kPlayer2Tag) ||
         (own == kPlayer2Tag && other == kPlayer1Tag);
}

// Whether a bullet tagged `bulletTag` hurts a collider tagged `otherTag`: only the robot tag of
// the other number does.
constexpr bool HitsRobotTag(std::string_view bulletTag, std::string_view otherTag) {
  return (bulletTag == kPlayer1BulletTag && otherTag == kPlayer2Tag) ||
         (bulletTag == kPlayer2BulletTag && otherTag == kPlayer1Tag);
}

// The bullet tag of the other side; any other tag stays as it is.
inline std::string SwappedBulletTag(std::string_view tag) {
  if (tag == kPlayer1BulletTag) return std::string(kPlayer2BulletTag);
  if (tag == kPlayer2BulletTag) return std::string(kPlayer1BulletTag);
  return std::string(tag);
}

}  // namespace kestrom
