/*
 * Turns the command line into one options struct and runs the server with it.
 */
#include <CLI/CLI.hpp>

#include "app/ServerCommand.h"
#include "game/GameVersion.h"

int main(int argc, char** argv) {
  CLI::App app{"kestrom-server: the local Kestrom game server"};
  app.set_version_flag("--version", std::string(kestrom::kGameVersion));
  kestrom::ServerOptions options;
  // Set before parsing, so it cannot overwrite a value given there.
  options.data = KESTROM_DATA_DIR;
  kestrom::AddServerOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? 0 : kestrom::kServerBadInput;
  }
  return kestrom::RunServer(options);
}
