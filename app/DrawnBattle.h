#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/BattleCommand.h"
#include "game/shell/BattleSession.h"

namespace kestrom {

// Whether the battle command draws: in a window, or into a hidden one for a screenshot.
inline bool WantsDrawing(const BattleOptions& options) {
  return options.window || !options.screenshot.empty();
}

// A battle drawn in a window, shown for --window and hidden for a screenshot alone. The window
// lives in the window module, which only a drawn battle loads; this is all the command sees of it.
class DrawnBattle {
 public:
  virtual ~DrawnBattle() = default;

  // Registers the window's device (its size, focus, screen saver and quit) in a session's world;
  // the window is opened before the session, so that the session's device is the window's.
  virtual BattleSession::DeviceSetup DeviceSetup() = 0;

  // Runs a started battle while drawing it: in real time in a window (keys 1 and 3 set the
  // speed, Esc gives up, the result stays up three seconds), or as fast as it goes in a hidden
  // window that writes the screenshot. Every frame is the headless frame, so the verdict is the
  // same. Returns false, with the reason, when the drawing could not start. Sprite pictures come
  // from `dataDir`/ui.
  virtual bool Run(BattleSession& session, const BattleOptions& options,
                   const std::filesystem::path& dataDir, BattleOutcome& outcome,
                   std::string* why) = 0;
};

// The window module's one entry point, looked up by this name: opens the window for `options`,
// or returns null with the reason (no display, most often).
using OpenDrawnBattleFunction = std::unique_ptr<DrawnBattle> (*)(const BattleOptions& options,
                                                                 std::string* why);
inline constexpr const char* kOpenDrawnBattleName = "KestromOpenDrawnBattle";

}  // namespace kestrom
