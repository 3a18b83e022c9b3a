#pragma once

#include <memory>
#include <string>

#include "app/DrawnGame.h"

namespace engine::window {
class Window;
}

namespace kestrom {

// The drawn game of the window module: one shown window at the reference size, its device,
// and the loop that feeds it input and draws every frame.
class WindowedGame final : public DrawnGame {
 public:
  explicit WindowedGame(std::unique_ptr<engine::window::Window> window);
  ~WindowedGame() override;

  static std::unique_ptr<DrawnGame> Open(std::string* why);

  void AddDevice(engine::World& world) override;
  int Run(engine::World& world, const DrawnGameOptions& options, std::string* why) override;

 private:
  std::unique_ptr<engine::window::Window> window_;
};

}  // namespace kestrom
