#pragma once

#include <filesystem>
#include <string>

#include "app/BattleCommand.h"
#include "game/shell/BattleSession.h"

namespace kestrom {

// Whether the battle command draws: in a window, or into a hidden one for a screenshot.
inline bool WantsDrawing(const BattleOptions& options) {
  return options.window || !options.screenshot.empty();
}

// Runs a started battle while drawing it: in real time in a window (keys 1 and 3 set the speed,
// Esc gives up, the result stays up three seconds), or as fast as it goes in a hidden window
// that writes the screenshot. Every frame is the headless frame, so the verdict is the same.
// Returns false, with the reason, when the window or its drawing could not start.
// Sprite pictures come from `dataDir`/ui.
bool RunDrawnBattle(BattleSession& session, const BattleOptions& options,
                    const std::filesystem::path& dataDir, BattleOutcome& outcome, std::string* why);

}  // namespace kestrom
