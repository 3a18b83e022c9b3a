#pragma once

#include <string_view>

namespace kestrom {

inline constexpr std::string_view kPlayer1Tag = "Player1";
inline constexpr std::string_view kPlayer2Tag = "Player2";

// True when `own` is one robot's side tag and `other` is the other robot's, compared exactly.
constexpr bool IsEnemySide(std::string_view own, std::string_view other) {
  return (own == kPlayer1Tag && other == kPlayer2Tag) ||
         (own == kPlayer2Tag && other == kPlayer1Tag);
}

}  // namespace kestrom
