#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class World;

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The local calendar date and time, as the device shows it.
struct LocalDateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int utcOffsetMinutes = 0;  // the device's zone, minutes east of UTC
};

// The device the game runs on. Game code sees only this interface; tests use HeadlessDevice.
class Device : public Service {
 public:
  using FocusListener = std::function<void(bool focused)>;

  virtual ScreenSize screenSize() const = 0;
  virtual LocalDateTime localNow() const = 0;
  virtual void SetScreenNeverSleeps(bool neverSleeps) = 0;
  virtual void SetRunInBackground(bool run) = 0;
  virtual void Quit() = 0;
  // Android builds keep running in the background and may reach the activity bridge.
  virtual bool isAndroid() const { return false; }

  // Focus changes reach every listener, in the order they were added.
  void AddFocusListener(FocusListener listener) { focusListeners_.push_back(std::move(listener)); }

  // The status the command running the game exits with once its frame loop ends: 0 unless the
  // game asked for another, such as 2 when its scene could not load. It holds however the loop
  // ends (this quit, or the player closing the window first).
  void SetExitStatus(int status) { exitStatus_ = status; }
  int exitStatus() const { return exitStatus_; }
  void QuitWithStatus(int status) {
    SetExitStatus(status);
    Quit();
  }

 protected:
  void NotifyFocus(bool focused) {
    const auto listeners = focusListeners_;
    for (const auto& listener : listeners) listener(focused);
  }

 private:
  std::vector<FocusListener> focusListeners_;
  int exitStatus_ = 0;
};

// A device without hardware: every reading is a setting that tests (and the headless game) set.
class HeadlessDevice : public Device {
 public:
  HeadlessDevice();

  ScreenSize screenSize() const override { return screen_; }
  LocalDateTime localNow() const override { return now_; }
  void SetScreenNeverSleeps(bool neverSleeps) override { neverSleeps_ = neverSleeps; }
  void SetRunInBackground(bool run) override { runInBackground_ = run; }
  void Quit() override { quitRequested_ = true; }
  bool isAndroid() const override { return android_; }
  void SetAndroid(bool android) { android_ = android; }

  void SetScreenSize(ScreenSize size) { screen_ = size; }
  void SetLocalNow(LocalDateTime now) { now_ = now; }
  void SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    NotifyFocus(focused);
  }

  bool focused() const { return focused_; }
  bool screenNeverSleeps() const { return neverSleeps_; }
  bool runInBackground() const { return runInBackground_; }
  bool quitRequested() const { return quitRequested_; }

  // The machine's own clock, for the headless game outside tests.
  static LocalDateTime SystemLocalNow();

 private:
  ScreenSize screen_{1280, 720};
  LocalDateTime now_;
  bool focused_ = true;
  bool neverSleeps_ = false;
  bool runInBackground_ = false;
  bool quitRequested_ = false;
  bool android_ = false;
};

// The world's device, whether added as `Device` or as the headless one; null without either.
Device* FindDevice(const World& world);

}  // namespace engine
