// The AI editor's board at the reference screen: every place and card of a rule stands inside
// that rule's frame, and no frame runs into the buttons above or below the board.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UISprite.h"
#include "tests/window/ScreenShots.h"

namespace kestrom::testing {
namespace {

using AIEditorLayout = ScreenShots;

// Shared edges count as inside, so a place that fills its frame exactly passes.
bool Inside(const engine::window::PixelRect& inner, const engine::window::PixelRect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

// The comparisons are strict, so rectangles that only touch do not overlap: one ending at x 100
// and one starting at 100 give false.
bool Overlap(const engine::window::PixelRect& a, const engine::window::PixelRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Corner text for failure messages, such as "(10, 20)-(30, 40)".
std::string Describe(const engine::window::PixelRect& r) {
  return fmt::format("({}, {})-({}, {})", r.min.x, r.min.y, r.max.x, r.max.y);
}

// Gathers the frame rectangles while checking each rule's places against its own frame, then holds
// every listed button against all the frames gathered.
TEST_F(AIEditorLayout, EachRulesPlacesStayInItsFrameAndTheFramesClearTheButtons) {
  ASSERT_TRUE(Open("UI_AI"));
  engine::Object* board = world().FindPath("UI Root/UI_AI/Board/AISlot");
  ASSERT_NE(board, nullptr);
  std::vector<engine::window::PixelRect> frames;
  for (int rule = 1; rule <= 8; ++rule) {
    engine::Object* frame = board->FindChild(fmt::format("Frame_{}", rule));
    // A rule number without a frame is passed over, so the board may hold fewer than eight.
    if (!frame) continue;
    std::vector<engine::ui::UISprite*> back;
    frame->GetComponentsInChildren(back);
    ASSERT_FALSE(back.empty()) << frame->Path();
    // The first sprite found under the frame object stands for the frame's area; the assertion
    // above keeps front() valid.
    const engine::window::PixelRect frameRect = screen.RectOf(*back.front());
    frames.push_back(frameRect);
    // The underscore on both sides keeps a place's index from being taken for its rule: "_1_" is
    // found in "If_1_1" but not in "If_2_1". "AndOr_1" has no closing underscore, so it is
    // compared by its whole name.
    const std::string suffix = fmt::format("_{}_", rule);
    for (engine::Object* place : board->children()) {
      const std::string& name = place->name();
      const bool ofRule =
          name.find(suffix) != std::string::npos || name == fmt::format("AndOr_{}", rule);
      const auto* sprite = place->GetComponent<engine::ui::UISprite>();
      if (!ofRule || !sprite) continue;
      EXPECT_TRUE(Inside(screen.RectOf(*sprite), frameRect))
          << name << " " << Describe(screen.RectOf(*sprite)) << " outside frame "
          << Describe(frameRect);
    }
  }
  // With no frames found, both the loop above and the overlap checks below would pass without
  // testing anything.
  ASSERT_FALSE(frames.empty());
  for (const char* button :
       {"Builds/Select1", "Builds/Save", "Builds/Rename", "ButtonExit", "ButtonDelete"}) {
    engine::Object* o = world().FindPath(std::string("UI Root/UI_AI/") + button);
    ASSERT_NE(o, nullptr) << button;
    const engine::window::PixelRect rect = screen.RectOf(*o->GetComponent<engine::ui::UISprite>());
    // Each button is held against every rule's frame, since the board's outermost frame is not
    // assumed to be a particular rule's.
    for (const engine::window::PixelRect& frame : frames) {
      EXPECT_FALSE(Overlap(rect, frame)) << button << " under a frame " << Describe(frame);
    }
  }
}

}  // namespace
}  // namespace kestrom::testing
