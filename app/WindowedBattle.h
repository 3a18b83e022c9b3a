#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/BattleCommand.h"
#include "game/shell/BattleSession.h"

namespace engine::window {
class Window;
}

namespace kestrom {

// Whether the battle command draws: in a window, or into a hidden one for a screenshot.
inline bool WantsDrawing(const BattleOptions& options) {
  return options.window || !options.screenshot.empty();
}

// The window a drawn battle runs in, shown for --window and hidden for a screenshot alone. It is
// opened before the session, so that the session's device is the window's; null, with the
// reason, when there is no display.
std::unique_ptr<engine::window::Window> OpenBattleWindow(const BattleOptions& options,
                                                         std::string* why);
// Registers the window's device (its size, focus, screen saver and quit) in a session's world.
BattleSession::DeviceSetup WindowDeviceSetup(engine::window::Window& window);

// Runs a started battle while drawing it in `window`: in real time in a window (keys 1 and 3 set
// the speed, Esc gives up, the result stays up three seconds), or as fast as it goes in a hidden
// window that writes the screenshot. Every frame is the headless frame, so the verdict is the same.
// Returns false, with the reason, when the window or its drawing could not start.
// Sprite pictures come from `dataDir`/ui.
bool RunDrawnBattle(engine::window::Window& window, BattleSession& session,
                    const BattleOptions& options, const std::filesystem::path& dataDir,
                    BattleOutcome& outcome, std::string* why);

}  // namespace kestrom
