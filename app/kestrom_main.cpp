/*
 * Registers two subcommands, parses the command line and runs the chosen one, whose result becomes
 * the exit status; with neither given it prints the version and help and returns 0.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/BattleCommand.h"
#include "app/PlayCommand.h"
#include "game/GameVersion.h"

int main(int argc, char** argv) {
  CLI::App app{"Kestrom: a robot battle game client"};
  app.set_version_flag("--version", std::string(kestrom::kGameVersion));
  // Handed over before parsing and read after it, so it must outlive app.parse.
  kestrom::BattleOptions battle;
  CLI::App& battleCommand = kestrom::AddBattleCommand(app, battle, KESTROM_DATA_DIR);
  kestrom::PlayOptions play;
  CLI::App& playCommand = kestrom::AddPlayCommand(app, play, KESTROM_DATA_DIR);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version exit 0; a bad command line is the caller's mistake: status 2.
    const int status = app.exit(error);
    // CLI11's various nonzero codes all collapse into this one.
    return status == 0 ? 0 : kestrom::kBattleBadInput;
  }
  if (battleCommand.parsed()) return kestrom::RunBattle(battle, KESTROM_DATA_DIR);
  if (playCommand.parsed()) return kestrom::RunPlay(play, KESTROM_DATA_DIR);

  fmt::print("kestrom {}\n\n", kestrom::kGameVersion);
  fmt::print("{}", app.help());
  return 0;
}
