#pragma once

#include "engine/platform/Device.h"

namespace engine::window {

class Window;
struct WindowInput;

// The device as the window sees it: the screen is the window's size, focus follows the
// window's focus events, the screen saver is held off while asked, and quitting closes the
// window (it posts the same quit a close button does).
class WindowDevice : public Device {
 public:
  explicit WindowDevice(const Window& window) : window_(window) {}

  ScreenSize screenSize() const override;
  LocalDateTime localNow() const override { return HeadlessDevice::SystemLocalNow(); }
  void SetScreenNeverSleeps(bool neverSleeps) override;
  void SetRunInBackground(bool run) override { runInBackground_ = run; }
  void Quit() override;

  // Passes the frame's focus changes on to the listeners.
  void Deliver(const WindowInput& input);
  bool focused() const { return focused_; }
  bool runInBackground() const { return runInBackground_; }

 private:
  const Window& window_;
  bool focused_ = true;
  bool runInBackground_ = false;
};

}  // namespace engine::window
