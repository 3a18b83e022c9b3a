#pragma once

namespace kestrom {

// Every AI program has 8 rules with up to 6 actions each; the wire names number them from 1.
inline constexpr int kRulesPerProgram = 8;
inline constexpr int kActionsPerRule = 6;

}  // namespace kestrom
