#pragma once

// A hidden window that draws any world as the game's window does (scene, effects, then the UI),
// for drawing tests whatever builds their world: a battle session, a scene loaded against the
// local server, a single screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/window/UIScreen.h"
#include "engine/window/Window.h"
#include "engine/window/WorldView.h"

namespace kestrom::testing {

class HiddenWindow {
 public:
  // Opens it at `size` window pixels, the UI fitted as the loading scene fits it (at 1280x720 one
  // UI unit per pixel); false, with the reason, when the window or its drawing cannot start.
  bool OpenHidden(glm::ivec2 size, std::string* why) {
    engine::window::WindowOptions options;
    options.width = size.x;
    options.height = size.y;
    options.hidden = true;
    window = engine::window::Window::Open(options, why);
    if (!window) return false;
    view = engine::window::WorldView::Create(KESTROM_DATA_DIR "/ui", why);
    if (!view) return false;
    frameSize = size;
    screen = engine::window::UIScreen::ForViewport(size);
    return true;
  }

  // The frame of `world` as drawn now, RGBA rows from the top.
  std::vector<std::uint8_t> DrawWorld(const engine::World& world) {
    window->BeginFrame();
    view->Draw(world, screen);
    return window->ReadPixels();
  }

  // Draws `world` and writes the frame to `file`.
  bool WriteFrame(const engine::World& world, const std::filesystem::path& file) {
    DrawWorld(world);
    return window->WriteScreenshot(file.string());
  }

  // Kept as `file` in the folder KESTROM_SCREENSHOT_DIR names, for a look; nothing without it.
  void KeepFrame(const engine::World& world, const std::string& file) {
    const char* folder = std::getenv("KESTROM_SCREENSHOT_DIR");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(WriteFrame(world, std::filesystem::path(folder) / file)) << file;
  }

  // The colour at `at` of a frame, 0..255 per channel.
  glm::vec3 ColourAt(const std::vector<std::uint8_t>& pixels, glm::vec2 at) const {
    const std::size_t i = Index(static_cast<int>(at.x), static_cast<int>(at.y));
    return glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]);
  }

  // Calls `visit(index)` for each pixel of `rect` inside the frame, index into RGBA rows.
  template <typename Visit>
  void ForEachPixel(const engine::window::PixelRect& rect, Visit visit) const {
    for (int y = std::max(0, static_cast<int>(rect.min.y));
         y < std::min(frameSize.y, static_cast<int>(rect.max.y)); ++y) {
      for (int x = std::max(0, static_cast<int>(rect.min.x));
           x < std::min(frameSize.x, static_cast<int>(rect.max.x)); ++x) {
        visit(Index(x, y));
      }
    }
  }

  // Pixels of `rect` that differ between two frames.
  int ChangedPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                    const engine::window::PixelRect& rect) const {
    int n = 0;
    ForEachPixel(rect, [&](std::size_t i) {
      n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    });
    return n;
  }

  std::unique_ptr<engine::window::Window> window;
  std::unique_ptr<engine::window::WorldView> view;
  engine::window::UIScreen screen = engine::window::UIScreen::ForViewport({1280, 720});
  glm::ivec2 frameSize{0};

 private:
  std::size_t Index(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(frameSize.x) +
            static_cast<std::size_t>(x)) *
           4;
  }
};

}  // namespace kestrom::testing
