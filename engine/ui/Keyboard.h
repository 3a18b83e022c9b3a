#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {
class World;
}

namespace engine::ui {

// Key state by name ("fire", "escape", "mouse0", ...). The window (or a test) reports presses
// and releases between frames; a key "went down" during the first frame after its press, so
// code polling each frame sees every press exactly once.
class Keyboard : public Service {
 public:
  explicit Keyboard(World& world) : world_(world) {}

  void Press(std::string_view key);
  void Release(std::string_view key);

  bool IsHeld(std::string_view key) const;
  bool WentDown(std::string_view key) const;
  bool WentUp(std::string_view key) const;

 private:
  struct KeyState {
    bool held = false;
    long long downFrame = -1;
    long long upFrame = -1;
  };
  long long NextFrame() const;
  long long CurrentFrame() const;

  World& world_;
  std::map<std::string, KeyState, std::less<>> keys_;
};

}  // namespace engine::ui
