#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/net/ServerLink.h"

namespace CLI {
class App;
}

namespace kestrom {

struct PlayOptions {
  std::string name;
  std::string server;     // HOST:PORT; empty: the settings' local server
  std::string serverKey;  // the server's key pair file or a file of its public key in hex
  std::string data;       // --data; empty when not given
  std::uint64_t seed = 1;
  bool window = false;  // the whole game in a window instead of one headless battle
  std::string uiState;  // --ui-state: where a window game writes its shown UI for a driver
};

// Exit statuses of `kestrom play`.
inline constexpr int kPlayDone = 0;
inline constexpr int kPlayBadInput = 2;
inline constexpr int kPlayNoServer = 4;

CLI::App& AddPlayCommand(CLI::App& app, PlayOptions& options, const std::string& builtInData);

// Plays one story battle against the game server: logs NAME in (registering it on first use;
// the password comes from the credential store or standard input), fetches the bag, fights the
// day's enemy headless through the real flow, sends the win and prints the verdict, the reward
// and the money. Status 4 when no server answers, its key is refused or the login is refused.
int RunPlay(const PlayOptions& options, const std::string& builtInData);

// The server the options and the settings name, with the key to pin; none, with the status and
// the reason on standard error, when they name no usable one.
std::optional<ServerEndpoints> PlayEndpoints(const PlayOptions& options, int* status);

// `kestrom play --window`: the game from its loading scene in a window, the player going through
// its own forms and screens. Status 0 when the window closes or the game quits, 2 for a bad
// option or data folder or no display, 4 when no server is set.
int RunWindowedPlay(const PlayOptions& options, const std::string& builtInData);

}  // namespace kestrom
