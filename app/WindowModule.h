#pragma once

#include <memory>
#include <string>

#include "app/DrawnBattle.h"
#include "app/DrawnGame.h"

namespace kestrom {

// The file of the window module, beside the executable in a build and under the library folder
// once installed.
inline constexpr const char* kWindowModuleFile = "kestrom-window.so";

// Loads the window module on first use and opens a drawn battle's window through it. Null, with
// the reason, when the module cannot be loaded or the window cannot open.
std::unique_ptr<DrawnBattle> OpenDrawnBattle(const BattleOptions& options, std::string* why);

// The same for the whole game in a shown window.
std::unique_ptr<DrawnGame> OpenDrawnGame(std::string* why);

}  // namespace kestrom
