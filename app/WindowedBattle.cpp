/*
 * Draws a battle in a window while the session steps it, or runs it with a hidden window just to
 * take a screenshot. The session drives the loop and calls back into this code, which handles
 * input, drawing and pacing and answers whether to go on. The window belongs to this object, and
 * the world's device refers to it, so the object must outlive the world.
 */
#include "app/WindowedBattle.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "app/FramePacer.h"
#include "engine/window/UIInputFeed.h"
#include "engine/window/UIScreen.h"
#include "engine/window/Window.h"
#include "engine/window/WindowDevice.h"
#include "engine/window/WorldView.h"
#include "game/battle/CameraAdapter.h"

namespace kestrom {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kResultShown = std::chrono::seconds(3);

}  // namespace

WindowedBattle::WindowedBattle(std::unique_ptr<engine::window::Window> window)
    : window_(std::move(window)) {}

// Defined here because the header only declares Window, and unique_ptr needs the full type to
// delete it.
WindowedBattle::~WindowedBattle() = default;

std::unique_ptr<DrawnBattle> WindowedBattle::Open(const BattleOptions& options, std::string* why) {
  engine::window::WindowOptions windowOptions;
  windowOptions.hidden = !options.window;
  std::unique_ptr<engine::window::Window> window = engine::window::Window::Open(windowOptions, why);
  if (!window) return nullptr;
  return std::make_unique<WindowedBattle>(std::move(window));
}

// The lambda holds a reference to the window itself, not to this object's pointer.
BattleSession::DeviceSetup WindowedBattle::DeviceSetup() {
  return [&window = *window_](engine::World& world) {
    world.AddServiceAs<engine::Device, engine::window::WindowDevice>(window);
  };
}

// Returns false only when the view cannot be created; a screenshot that cannot be written is
// reported on standard error and still returns true.
bool WindowedBattle::Run(BattleSession& session, const BattleOptions& options,
                         const std::filesystem::path& dataDir, BattleOutcome& outcome,
                         std::string* why) {
  engine::window::Window& window = *window_;
  // Null when the world's device is of another type; input then reaches the UI feed alone.
  auto* device =
      dynamic_cast<engine::window::WindowDevice*>(session.world().GetService<engine::Device>());
  auto view = engine::window::WorldView::Create(dataDir / "ui", why);
  if (!view) return false;
  engine::window::UIInputFeed feed;
  // The UI is laid out in the units the screen adaptation measured.
  const auto screen = [&] {
    return engine::window::UIScreen{window.size(), CameraAdapter::mUIScale()};
  };

  bool screenshotDone = options.screenshot.empty();
  bool screenshotFailed = false;
  const auto drawFrame = [&] {
    window.BeginFrame();
    view->Draw(session.world(), screen());
  };
  const auto takeScreenshot = [&] {
    drawFrame();
    screenshotFailed = !window.WriteScreenshot(options.screenshot);
    screenshotDone = true;
  };

  bool quit = false;
  FramePacer pacer(BattleSession::kFrameDelta);
  outcome = session.Run(options.maxSeconds, [&](double elapsed) {
    // The small tolerance absorbs rounding in the elapsed time: 1.9999999999 s still meets a
    // screenshot set for 2 s.
    if (!screenshotDone && elapsed + 1e-9 >= options.screenshotAt) takeScreenshot();
    // A hidden battle leaves here, with no input, no regular drawing and no waiting for the wall
    // clock.
    if (!options.window) return true;
    const engine::window::WindowInput input = window.Poll();
    if (input.quit) quit = true;
    for (const engine::window::WindowKey key : input.keys) {
      if (key == engine::window::WindowKey::Escape) quit = true;
      if (key == engine::window::WindowKey::Digit1) session.SetSpeed(1);
      if (key == engine::window::WindowKey::Digit3) session.SetSpeed(3);
      if (key == engine::window::WindowKey::Outlines) view->ToggleColliderOutlines();
    }
    // Input goes to the device and the UI before drawing, so this frame can already show its
    // effect.
    if (device) device->Deliver(input);
    feed.Deliver(session.world(), input, screen());
    drawFrame();
    window.Present();
    // The wall clock only decides when the next frame runs; frames are never merged.
    pacer.WaitForNextFrame();
    return !quit;
  });

  // Also reached when the player quits before the chosen time.
  if (!screenshotDone) {
    fmt::print(stderr,
               "kestrom battle: the battle ended before {} s; the screenshot is its last frame\n",
               options.screenshotAt);
    takeScreenshot();
  }
  if (screenshotFailed)
    fmt::print(stderr, "kestrom battle: could not write {}\n", options.screenshot);

  // Keeps the final picture up for three seconds, or until a key or a close request. The session
  // no longer steps here, so a plain sleep of one frame is enough. A player who already quit does
  // not wait.
  if (options.window && !quit) {
    const Clock::time_point until = Clock::now() + kResultShown;
    while (Clock::now() < until) {
      const engine::window::WindowInput input = window.Poll();
      if (input.quit || !input.keys.empty()) break;
      drawFrame();
      window.Present();
      std::this_thread::sleep_for(pacer.frame());
    }
  }
  return true;
}

}  // namespace kestrom

// The entry point the battle command looks up when it loads this module.
extern "C" __attribute__((visibility("default"))) std::unique_ptr<kestrom::DrawnBattle>
KestromOpenDrawnBattle(const kestrom::BattleOptions& options, std::string* why) {
  // C linkage keeps the function's name unmangled, so dlsym can find it by its plain text.
  return kestrom::WindowedBattle::Open(options, why);
}
