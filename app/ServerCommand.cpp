/*
 * Defines the server's command line and runs the server from start to stop signal. Startup goes
 * through the key pair, the game data, the account database and the port in that order, and the
 * first failure ends it with a message and the cannot-start status. After that one loop serves
 * requests until a signal handler sets the shared stop flag. The options must be parsed before the
 * run, which relies on the ranges checked there.
 */
#include "app/ServerCommand.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "server/AccountStore.h"
#include "server/GameData.h"
#include "server/LocalServer.h"
#include "server/ServerKeys.h"

namespace kestrom {

namespace {

// Shared by the signal handler and the serving loop. volatile makes the loop read it afresh on
// each pass, and sig_atomic_t is a type a handler may write.
volatile std::sig_atomic_t stopRequested = 0;

// Only sets the flag, as little else is allowed inside a signal handler; the loop does the actual
// stopping.
void RequestStop(int) {
  stopRequested = 1;
}

// A variable that is set but empty counts as unset. With HOME=/home/u and no XDG_DATA_HOME the
// result is /home/u/.local/share; with neither, the current folder is used.
std::filesystem::path DataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share";
  }
  return std::filesystem::current_path();
}

int Fail(const std::string& message) {
  fmt::print(stderr, "kestrom-server: {}\n", message);
  return kServerCannotStart;
}

}  // namespace

// The options are bound by reference, so the struct must live until parsing is done. Values it
// already holds become the defaults, and capture_default_str shows them in the help, so a caller
// sets its own defaults before this call. A value outside a check fails the parse.
void AddServerOptions(CLI::App& app, ServerOptions& options) {
  app.add_option("--port", options.port, "the UDP port on 127.0.0.1; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--database", options.database,
                 "the SQLite file of the accounts (default: kestrom/server.sqlite in the XDG data "
                 "folder)");
  app.add_option("--key", options.key,
                 "the server's key pair file, made on the first start (default: server.key "
                 "beside the database)");
  app.add_option("--data", options.data, "the game's data folder")->capture_default_str();
  app.add_option("--server-data", options.serverData,
                 "a folder laid over the data folder for what the server reads: a file there "
                 "(server/shop.json, server/accounts.json, starter_bag.json, levels/Level_01.json "
                 "...) is read instead of the data folder's at the same place");
  app.add_flag("--developer", options.developer,
               "answer the developer tools (robot uploads and copies)");
  app.add_option("--links-per-address", options.linksPerAddress,
                 "how many links one address may hold, half-open ones included")
      ->check(CLI::Range(1, 256))
      ->capture_default_str();
  app.add_option("--sign-in-seconds", options.signInSeconds,
                 "how long a link may stay open without signing in")
      ->check(CLI::Range(1, 86400))
      ->capture_default_str();
  app.add_option("--password-cost", options.passwordCost, "the cost of a password hash")
      ->check(CLI::IsMember({"interactive", "moderate", "minimum"}))
      ->capture_default_str();
}

int RunServer(const ServerOptions& options) {
  engine::SetConsoleLogLevel(engine::LogLevel::Info);
  const std::filesystem::path database = options.database.empty()
                                             ? DataHome() / "kestrom" / "server.sqlite"
                                             : std::filesystem::path(options.database);
  std::error_code error;
  // A bare file name such as "accounts.sqlite" has no parent folder, so nothing is created, and
  // the default key path below becomes plain "server.key" in the current folder.
  if (database.has_parent_path())
    std::filesystem::create_directories(database.parent_path(), error);
  const std::filesystem::path keyFile = options.key.empty() ? database.parent_path() / "server.key"
                                                            : std::filesystem::path(options.key);

  auto keys = server::LoadOrCreateKeyPair(keyFile);
  // The result holds either a reason as text or the key pair; the std::get further down relies on
  // this return.
  if (auto* why = std::get_if<std::string>(&keys)) return Fail(*why);
  std::string why;
  const auto data = server::GameData::Load(options.data, &why, options.serverData);
  if (!data) return Fail(why);
  server::AccountStore store(database.string());
  if (!store.ok()) return Fail("the database " + database.string() + " cannot be used");

  server::ServerSettings settings;
  settings.developer = options.developer;
  // "interactive" has no branch: it leaves the cost that the settings start with.
  if (options.passwordCost == "minimum") {
    settings.passwordCost = server::PasswordCost::Minimum();
  } else if (options.passwordCost == "moderate") {
    settings.passwordCost = server::PasswordCost::Moderate();
  }
  auto& pair = std::get<engine::link::KeyPair>(keys);
  // Both texts are made before the pair is moved into the server, because they are printed after
  // that move.
  const std::string publicHex = engine::link::ToHex(pair.publicKey);
  const std::string fingerprint = engine::link::Fingerprint(pair.publicKey);
  engine::link::HostLimits limits;
  limits.linksPerAddress = static_cast<std::size_t>(options.linksPerAddress);
  limits.signInDeadline = std::chrono::seconds(options.signInSeconds);
  server::LocalServer local(std::move(pair), store, *data, settings, server::ServerClock::System(),
                            {}, limits);
  // The option's range of 0 to 65535 lets the cast keep the value. The line printed below asks the
  // server for its port, since 0 does not name the one in use.
  if (!local.Listen(static_cast<std::uint16_t>(options.port))) {
    return Fail(fmt::format("cannot listen on 127.0.0.1:{}", options.port));
  }

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  fmt::print("kestrom-server: listening on 127.0.0.1:{}\n", local.port());
  fmt::print("kestrom-server: server key {} ({}) in {}\n", publicHex, fingerprint,
             keyFile.string());
  fmt::print("kestrom-server: accounts in {}\n", database.string());
  // Output to a pipe is buffered in blocks, so without the flush a program waiting for the port
  // would not see these lines while the server runs.
  std::fflush(stdout);
  // Blocks in the link's wait: a request is answered as it arrives, and an idle server sleeps.
  // The wait is short enough that a stop signal is noticed soon.
  while (!stopRequested) local.Service(std::chrono::milliseconds(100));
  fmt::print("kestrom-server: stopped\n");
  return kServerStopped;
}

}  // namespace kestrom
