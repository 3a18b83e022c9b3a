#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "game/GameVersion.h"

int main(int argc, char** argv) {
  CLI::App app{"Kestrom: a robot battle game client"};
  app.set_version_flag("--version", std::string(kestrom::kGameVersion));
  CLI11_PARSE(app, argc, argv);

  fmt::print("kestrom {}\n\n", kestrom::kGameVersion);
  fmt::print("{}", app.help());
  return 0;
}
