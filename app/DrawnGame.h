#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace kestrom {

// What the window runs the game with.
struct DrawnGameOptions {
  std::filesystem::path dataDir;
  // Where the shown UI's state goes for a driver outside the process; empty: nowhere.
  std::filesystem::path uiStateFile;
};

// The whole game in a window: the window module's side of `kestrom play --window`. The
// executable builds the world; this gives it the window's device and runs its frames.
class DrawnGame {
 public:
  virtual ~DrawnGame() = default;

  // Registers the window's device in the world, before its scene loads.
  virtual void AddDevice(engine::World& world) = 0;

  // Runs frames in real time, drawing each, until the window closes or the game quits (status
  // 0) or asks for another status. The reason goes to `why` when drawing cannot start (status
  // -1).
  virtual int Run(engine::World& world, const DrawnGameOptions& options, std::string* why) = 0;
};

using OpenDrawnGameFunction = std::unique_ptr<DrawnGame> (*)(std::string* why);
inline constexpr const char* kOpenDrawnGameName = "KestromOpenDrawnGame";

}  // namespace kestrom
