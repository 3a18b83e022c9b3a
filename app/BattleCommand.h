#pragma once

#include <cstdint>
#include <string>

namespace CLI {
class App;
}

namespace kestrom {

struct BattleOptions {
  std::string player = "level:0";
  std::string enemy = "level:1";
  int environment = 0;
  std::uint64_t seed = 1;
  int speed = 1;
  double maxSeconds = 120.0;
  bool json = false;
};

// Exit statuses of `kestrom battle`.
inline constexpr int kBattleVerdict = 0;
inline constexpr int kBattleBadInput = 2;
inline constexpr int kBattleUnfinished = 3;

// Adds the `battle` subcommand; the options land in `options`.
CLI::App& AddBattleCommand(CLI::App& app, BattleOptions& options);

// Runs one Normal battle headless through the real flow and prints its result on standard
// output; errors go to standard error. Returns the exit status.
int RunBattle(const BattleOptions& options, const std::string& dataDir);

}  // namespace kestrom
