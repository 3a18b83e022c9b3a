#pragma once

#include <cstdint>
#include <string>

namespace CLI {
class App;
}

namespace kestrom {

struct ServerOptions {
  int port = 5055;
  std::string database;    // empty: "kestrom/server.sqlite" in the XDG data folder
  std::string key;         // empty: "server.key" beside the database
  std::string data;        // the game's data set
  std::string serverData;  // empty: none; else a folder whose files replace the data set's
  std::string passwordCost = "interactive";
  bool developer = false;  // answer the developer tools
  int linksPerAddress = 8;
  int signInSeconds = 300;  // a link that has not signed in is closed after this long
};

// Exit statuses of `kestrom-server`.
inline constexpr int kServerStopped = 0;
inline constexpr int kServerCannotStart = 1;
inline constexpr int kServerBadInput = 2;

void AddServerOptions(CLI::App& app, ServerOptions& options);

// Runs the local game server on 127.0.0.1 until SIGINT or SIGTERM: prints the port it listens
// on and its public key, then one line per operation (code, user id, return code).
int RunServer(const ServerOptions& options);

}  // namespace kestrom
