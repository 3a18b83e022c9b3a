#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/DrawnBattle.h"

namespace engine::window {
class Window;
}

namespace kestrom {

// The drawn battle of the window module: its window, and the loop that draws the battle in it.
class WindowedBattle final : public DrawnBattle {
 public:
  explicit WindowedBattle(std::unique_ptr<engine::window::Window> window);
  ~WindowedBattle() override;

  // Opens the window: shown for --window, hidden for a screenshot alone. Null, with the reason,
  // when there is no display.
  static std::unique_ptr<DrawnBattle> Open(const BattleOptions& options, std::string* why);

  BattleSession::DeviceSetup DeviceSetup() override;
  bool Run(BattleSession& session, const BattleOptions& options,
           const std::filesystem::path& dataDir, BattleOutcome& outcome, std::string* why) override;

 private:
  std::unique_ptr<engine::window::Window> window_;
};

}  // namespace kestrom
