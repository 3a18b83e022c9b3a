#include "app/WindowedGame.h"

#include <fmt/format.h>

#include "app/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/window/UIInputFeed.h"
#include "engine/window/UIScreen.h"
#include "engine/window/UIStateFile.h"
#include "engine/window/Window.h"
#include "engine/window/WindowDevice.h"
#include "engine/window/WorldView.h"
#include "game/battle/CameraAdapter.h"

namespace kestrom {

namespace {

// The game steps the same 20 ms frames the headless game does, one per wall-clock slot, so
// counts and clocks run as they do there and a slow frame is never merged into the next.
constexpr double kFrame = 0.02;

}  // namespace

WindowedGame::WindowedGame(std::unique_ptr<engine::window::Window> window)
    : window_(std::move(window)) {}

WindowedGame::~WindowedGame() = default;

std::unique_ptr<DrawnGame> WindowedGame::Open(std::string* why) {
  engine::window::WindowOptions options;
  std::unique_ptr<engine::window::Window> window = engine::window::Window::Open(options, why);
  if (!window) return nullptr;
  return std::make_unique<WindowedGame>(std::move(window));
}

void WindowedGame::AddDevice(engine::World& world) {
  world.AddServiceAs<engine::Device, engine::window::WindowDevice>(*window_);
}

int WindowedGame::Run(engine::World& world, const DrawnGameOptions& options, std::string* why) {
  engine::window::Window& window = *window_;
  auto* device = dynamic_cast<engine::window::WindowDevice*>(world.GetService<engine::Device>());
  auto view = engine::window::WorldView::Create(options.dataDir / "ui", why);
  if (!view) return -1;
  engine::window::UIInputFeed feed;
  // The loading scene has no screen adaptation: there the UI fills the window at the reference
  // width; the game scene's adaptation publishes its own factor.
  bool adapted = false;
  const auto screen = [&] {
    adapted = adapted || world.FindComponent<CameraAdapter>() != nullptr;
    if (adapted) {
      return engine::window::UIScreen{window.size(), CameraAdapter::mUIScale()};
    }
    return engine::window::UIScreen::ForViewport(window.size());
  };

  bool stateFailed = false;
  std::string lastState;
  FramePacer pacer(kFrame);
  for (;;) {
    const engine::window::WindowInput input = window.Poll();
    // Closing the window and the game's own quit (which posts the same close) end it alike.
    if (input.quit) return 0;
    if (device) device->Deliver(input);
    feed.Deliver(world, input, screen());
    world.Frame(kFrame);
    window.BeginFrame();
    view->Draw(world, screen());
    window.Present();
    // Written only when it changed: a shown state lasts at least a frame for the reader.
    if (!options.uiStateFile.empty() && !stateFailed) {
      std::string state = engine::window::DescribeShownUI(world, screen(), &view->scene());
      if (state != lastState) {
        stateFailed = !engine::window::ReplaceFile(options.uiStateFile, state);
        if (stateFailed) {
          engine::LogError("kestrom play: cannot write the UI state to {}",
                           options.uiStateFile.string());
        }
        lastState = std::move(state);
      }
    }
    pacer.WaitForNextFrame();
  }
}

}  // namespace kestrom

// The entry point `kestrom play --window` looks up when it loads this module.
extern "C" __attribute__((visibility("default"))) std::unique_ptr<kestrom::DrawnGame>
KestromOpenDrawnGame(std::string* why) {
  return kestrom::WindowedGame::Open(why);
}
