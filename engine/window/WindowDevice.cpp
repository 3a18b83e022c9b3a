/*
 * Carries out device requests through SDL and the window, and passes on its focus changes.
 */
#include "engine/window/WindowDevice.h"

#include <SDL.h>

#include "engine/window/Window.h"

namespace engine::window {

ScreenSize WindowDevice::screenSize() const {
  const glm::ivec2 size = window_.size();
  return {size.x, size.y};
}

void WindowDevice::SetScreenNeverSleeps(bool neverSleeps) {
  if (neverSleeps) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void WindowDevice::Quit() {
  // Only queues the event; a later Window::Poll reports it as quit.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

void WindowDevice::Deliver(const WindowInput& input) {
  for (const bool focus : input.focus) {
    if (focus == focused_) continue;
    // Set before notifying, so listeners calling focused() see the new state.
    focused_ = focus;
    NotifyFocus(focus);
  }
}

}  // namespace engine::window
