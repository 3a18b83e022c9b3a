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
  std::string data;  // --data; empty when not given
  // Watch it in a window, in real time; or draw the frame at `screenshotAt` into a PNG.
  bool window = false;
  std::string screenshot;
  double screenshotAt = 0.0;
  bool debug = false;  // debug lines on standard error
};

// Exit statuses of `kestrom battle`.
inline constexpr int kBattleVerdict = 0;
inline constexpr int kBattleBadInput = 2;
inline constexpr int kBattleUnfinished = 3;

// Adds the `battle` subcommand; the options land in `options`. `builtInData` is the data folder
// used when neither --data nor the environment names one.
CLI::App& AddBattleCommand(CLI::App& app, BattleOptions& options, const std::string& builtInData);

// Runs one Normal battle headless through the real flow and prints its result on standard
// output; errors go to standard error. `builtInData` is the data folder used when neither --data
// nor the environment names one. Returns the exit status.
int RunBattle(const BattleOptions& options, const std::string& builtInData);

}  // namespace kestrom
