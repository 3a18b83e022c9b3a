#pragma once

// A hidden window with the whole drawing path over a small world of its own: a "UI Root" to
// hang widgets under, a sprite folder with one picture, and helpers that read drawn pixels.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/window/UIScreen.h"
#include "engine/window/Window.h"
#include "engine/window/WorldView.h"

namespace engine::window::testing {

// The colour of the one picture in the sprite folder: "TestAtlas/Green".
inline constexpr std::uint8_t kPictureColour[3] = {30, 190, 70};

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  glm::vec3 At(glm::vec2 p) const {
    const std::size_t i = (static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(p.x)) *
                          4;
    return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]);
  }
  // Pixels of `rect` (clipped to the frame) for which `test` holds.
  int Count(const PixelRect& rect, const std::function<bool(glm::vec3)>& test) const {
    int n = 0;
    for (int y = std::max(0, static_cast<int>(rect.min.y));
         y < std::min(height, static_cast<int>(rect.max.y)); ++y) {
      for (int x = std::max(0, static_cast<int>(rect.min.x));
           x < std::min(width, static_cast<int>(rect.max.x)); ++x) {
        if (test(At({static_cast<float>(x), static_cast<float>(y)}))) ++n;
      }
    }
    return n;
  }
  // One flag per pixel of `rect`: brighter than the background.
  std::vector<bool> Mask(const PixelRect& rect) const {
    std::vector<bool> mask;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
      for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x)
        mask.push_back(Bright(At({static_cast<float>(x), static_cast<float>(y)})));
    }
    return mask;
  }
  static bool Bright(glm::vec3 c) { return c.x + c.y + c.z > 3 * 110; }
};

// How many pixels two masks of one rectangle disagree on.
inline int Differences(const std::vector<bool>& a, const std::vector<bool>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

class DrawnUi : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("kestrom-ui-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder / "TestAtlas");
    std::vector<std::uint8_t> picture;
    for (int i = 0; i < 8 * 8; ++i)
      picture.insert(picture.end(), {kPictureColour[0], kPictureColour[1], kPictureColour[2], 255});
    ASSERT_TRUE(stbi_write_png((folder / "TestAtlas" / "Green.png").c_str(), 8, 8, 4,
                               picture.data(), 8 * 4));

    std::string why;
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    window = Window::Open(options, &why);
    ASSERT_NE(window, nullptr) << why;
    view = WorldView::Create(folder, &why);
    ASSERT_NE(view, nullptr) << why;
    uiRoot = &world.CreateObject("UI Root");
  }

  void TearDown() override {
    view.reset();
    window.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // A UI object at `position` in UI units (the window is 1280 units wide, 2 per pixel here).
  Object& Make(std::string name, glm::vec2 position, Object* parent = nullptr) {
    Object& o = world.CreateObject(std::move(name), parent ? parent : uiRoot);
    o.SetLocalPosition({position, 0.0f});
    return o;
  }
  ui::UILabel& MakeLabel(std::string name, glm::vec2 position, const std::string& text,
                         float fontSize = 48.0f) {
    auto& label = *Make(std::move(name), position).AddComponent<ui::UILabel>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetSize({560, 120});
    return label;
  }
  ui::UISprite& MakeSprite(std::string name, glm::vec2 position, glm::vec2 size) {
    auto& sprite = *Make(std::move(name), position).AddComponent<ui::UISprite>();
    sprite.SetSize(size);
    return sprite;
  }

  Frame Draw() {
    window->BeginFrame();
    view->Draw(world, screen);
    return {kWidth, kHeight, window->ReadPixels()};
  }

  std::filesystem::path folder;
  std::unique_ptr<Window> window;
  std::unique_ptr<WorldView> view;
  World world;
  Object* uiRoot = nullptr;
  UIScreen screen = UIScreen::ForViewport({kWidth, kHeight});
};

}  // namespace engine::window::testing
