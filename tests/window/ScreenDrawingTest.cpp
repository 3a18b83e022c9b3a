// Each screen of the main scene opened alone in the window: the frame shows it (it differs from
// the frame with every screen closed), each label with text puts glyphs in its rectangle, and the
// harness writes the frame as a PNG.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "tests/window/ScreenShots.h"

namespace kestrom::testing {
namespace {

using ScreenDrawing = ScreenShots;

// The tutorial's root only holds its comment box, hidden until a step shows it: opened alone it
// draws nothing, as it should.
bool DrawsNothingAlone(const std::string& root) {
  return root == "UI_Tutorial";
}

int Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
              const engine::window::PixelRect& rect, int width, int height) {
  int n = 0;
  for (int y = std::max(0, static_cast<int>(rect.min.y));
       y < std::min(height, static_cast<int>(rect.max.y)); ++y) {
    for (int x = std::max(0, static_cast<int>(rect.min.x));
         x < std::min(width, static_cast<int>(rect.max.x)); ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
      n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    }
  }
  return n;
}

TEST_F(ScreenDrawing, EveryScreenDrawsAndItsLabelsShowGlyphs) {
  // KESTROM_SCREENSHOT_DIR keeps the pictures for a look; else they go with the test.
  const char* keep = std::getenv("KESTROM_SCREENSHOT_DIR");
  const std::filesystem::path folder = keep ? std::filesystem::path(keep)
                                            : std::filesystem::temp_directory_path() /
                                                  ("kestrom-screens-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const engine::window::PixelRect whole{{0, 0}, {kWidth, kHeight}};
  const std::vector<std::string> roots = ScreenRoots();
  std::size_t labelsChecked = 0;
  ASSERT_FALSE(roots.empty());
  for (const std::string& root : roots) {
    SCOPED_TRACE(root);
    ASSERT_TRUE(Open(root));
    const std::filesystem::path png = folder / (root + ".png");
    ASSERT_TRUE(Screenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    // Against the same frame with the screen's widgets off, so the scene behind cannot pass
    // for the screen.
    const std::vector<std::uint8_t> shown = Draw();
    std::vector<engine::ui::UIWidget*> widgets;
    UIRoot()->FindChild(root)->GetComponentsInChildren(widgets);
    std::vector<engine::ui::UIWidget*> switched;
    for (engine::ui::UIWidget* widget : widgets) {
      if (!widget->enabled()) continue;
      widget->SetEnabled(false);
      switched.push_back(widget);
    }
    const std::vector<std::uint8_t> empty = Draw();
    for (engine::ui::UIWidget* widget : switched) widget->SetEnabled(true);
    if (!DrawsNothingAlone(root)) {
      EXPECT_GT(Differing(shown, empty, whole, kWidth, kHeight), 0) << "a blank frame";
    }

    std::vector<engine::ui::UILabel*> labels;
    UIRoot()->FindChild(root)->GetComponentsInChildren(labels);
    std::vector<engine::ui::UILabel*> drawn;
    for (engine::ui::UILabel* label : labels) {
      const engine::window::PixelRect rect = screen.RectOf(*label);
      const glm::vec2 centre = screen.ToUnits(rect.centre());
      if (!label->object().activeInHierarchy() || !label->enabled() || label->shownText().empty() ||
          !engine::ui::UIScrollView::Visible(label->object(), centre))
        continue;
      drawn.push_back(label);
      label->SetEnabled(false);
    }
    const std::vector<std::uint8_t> bare = Draw();
    labelsChecked += drawn.size();
    for (engine::ui::UILabel* label : drawn) {
      label->SetEnabled(true);
      EXPECT_GT(Differing(shown, bare, screen.RectOf(*label), kWidth, kHeight), 0)
          << label->object().Path() << " \"" << label->shownText() << "\" shows no glyphs";
    }
  }
  EXPECT_GT(labelsChecked, 0u) << "no screen showed a label with text to check";
  if (!keep) std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kestrom::testing
