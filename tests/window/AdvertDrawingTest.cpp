// The local placeholder advert drawn over the main menu: its panel covers the middle of the
// screen with its title and close button, and the menu still shows, dimmed, around it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/platform/LocalAdvertPlayer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/window/ScreenShots.h"

namespace kestrom::testing {
namespace {

using AdvertDrawing = ScreenShots;

float Brightness(const std::vector<std::uint8_t>& rgba, const engine::window::PixelRect& rect,
                 int width) {
  double sum = 0.0;
  int n = 0;
  for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
    for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
      sum += rgba[i] + rgba[i + 1] + rgba[i + 2];
      ++n;
    }
  }
  return n ? static_cast<float>(sum / n) : 0.0f;
}

int Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
              const engine::window::PixelRect& rect, int width) {
  int n = 0;
  for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
    for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
      n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    }
  }
  return n;
}

TEST_F(AdvertDrawing, ThePlaceholderDrawsOverTheMenu) {
  ASSERT_TRUE(Open("UI_main_menu"));
  const std::vector<std::uint8_t> menu = Draw();
  // The advert button's operation, as its click sends it.
  engine::Object* shell = world().Find("UI Root");
  ASSERT_TRUE(shell);
  world().Send(*shell, "AD");
  world().Frame(0.02);
  engine::Object* advert = UIRoot()->FindChild("UI_Advert");
  ASSERT_TRUE(advert && advert->activeInHierarchy()) << "the placeholder is not shown";
  const std::vector<std::uint8_t> shown = Draw();
  if (const char* keep = std::getenv("KESTROM_SCREENSHOT_DIR")) {
    std::filesystem::create_directories(keep);
    ASSERT_TRUE(Screenshot(std::filesystem::path(keep) / "UI_Advert_over_menu.png"));
  }

  const auto rectOf = [&](const char* path) {
    engine::Object* o = advert->FindChild(path);
    EXPECT_TRUE(o) << path;
    const engine::ui::UIWidget* widget = o ? o->GetComponent<engine::ui::UIWidget>() : nullptr;
    return widget ? screen.RectOf(*widget) : engine::window::PixelRect{};
  };
  const engine::window::PixelRect video = rectOf("Video");
  ASSERT_GT(video.max.x - video.min.x, kWidth / 2) << "the panel covers the middle";
  EXPECT_GT(Differing(menu, shown, video, kWidth), (video.max.x - video.min.x) * 10);
  // Its texts draw: the title, the seconds left and the close button's label.
  for (const char* label : {"Title", "Time", "Close/Label"}) {
    SCOPED_TRACE(label);
    auto* text = advert->FindChild(label)->GetComponent<engine::ui::UILabel>();
    ASSERT_FALSE(text->shownText().empty());
    text->SetEnabled(false);
    const std::vector<std::uint8_t> bare = Draw();
    text->SetEnabled(true);
    EXPECT_GT(Differing(shown, bare, screen.RectOf(*text), kWidth), 0) << "no glyphs";
  }
  // Outside the panel the menu shows through, dimmed: the quit button at the top right.
  engine::Object* quit = UIRoot()->FindChild("UI_main_menu")->FindChild("Quit");
  ASSERT_TRUE(quit);
  const engine::window::PixelRect corner =
      screen.RectOf(*quit->GetComponent<engine::ui::UISprite>());
  const float before = Brightness(menu, corner, kWidth);
  const float after = Brightness(shown, corner, kWidth);
  EXPECT_LT(after, before * 0.7f);
  EXPECT_GT(after, before * 0.1f) << "the menu shows through";
}

}  // namespace
}  // namespace kestrom::testing
