/*
 * Tracks named keys by stamping each press and release with the number of the coming frame, which
 * polls then compare with the current one.
 */
#include "engine/ui/Keyboard.h"

#include "engine/core/World.h"

namespace engine::ui {

long long Keyboard::CurrentFrame() const {
  return world_.time().frameCount();
}
long long Keyboard::NextFrame() const {
  return CurrentFrame() + 1;
}

void Keyboard::Press(std::string_view key) {
  auto it = keys_.try_emplace(std::string(key)).first;
  if (it->second.held) return;  // auto-repeat is not a new press
  it->second.held = true;
  it->second.downFrame = NextFrame();
}

// A release with no press before it is ignored. A tap between two frames stamps both edges with
// the same frame, so WentDown and WentUp both answer true while IsHeld is false.
void Keyboard::Release(std::string_view key) {
  auto it = keys_.find(key);
  if (it == keys_.end() || !it->second.held) return;
  it->second.held = false;
  it->second.upFrame = NextFrame();
}

bool Keyboard::IsHeld(std::string_view key) const {
  auto it = keys_.find(key);
  return it != keys_.end() && it->second.held;
}

bool Keyboard::WentDown(std::string_view key) const {
  auto it = keys_.find(key);
  return it != keys_.end() && it->second.downFrame == CurrentFrame();
}

bool Keyboard::WentUp(std::string_view key) const {
  auto it = keys_.find(key);
  return it != keys_.end() && it->second.upFrame == CurrentFrame();
}

}  // namespace engine::ui
