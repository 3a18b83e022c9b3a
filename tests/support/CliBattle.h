#pragma once

// `kestrom battle` run on a robot record, for tests that hold a robot the screens built to the
// one written by hand: the same record must print the same battle.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/records/RecordCodec.h"

namespace kestrom::testing {

// What `kestrom battle --json` prints for `robot` against the first level, seed 7 (the
// arguments are trusted test text). A failed run fails the test with its output.
inline std::string CliBattleOutput(const kestrom::Robot& robot, const std::string& file) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("kestrom-battle-" + std::to_string(getpid()) + "-" + file);
  std::ofstream(path) << WriteRecord(robot);
  // A cache folder of its own: the battle's check stamp is neither the user's nor another test's.
  const auto cache = std::filesystem::path(path.string() + ".cache");
  const std::string command = "XDG_CACHE_HOME=" + cache.string() + " " + std::string(KESTROM_BIN) +
                              " battle --json --seed 7 --enemy level:1 --player " + path.string() +
                              " 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), got);
  const int status = pclose(pipe);
  std::filesystem::remove(path);
  std::filesystem::remove_all(cache);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ADD_FAILURE() << command << ":\n" << out;
  return out;
}

}  // namespace kestrom::testing
