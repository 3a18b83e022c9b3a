// The AI editor drawn into a hidden window (under Xvfb when there is no display): a placed card's
// description in Chinese glyphs, and the card popup standing right of the clicked place's copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/battle/PlayerManager.h"
#include "game/garage/AIBagManager.h"
#include "game/records/User.h"
#include "game/shell/UIManager.h"
#include "tests/window/ScreenShots.h"

namespace kestrom {
namespace {

// Opens the AI editor for a user past the tutorial with the language set to Chinese. The user and
// the language are put in place before the editor is entered, so it opens with both already set.
class AIEditorDrawing : public testing::ScreenShots {
 protected:
  void SetUp() override {
    ScreenShots::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this check
    // the code below would go on with a session that failed to start.
    if (HasFatalFailure()) return;
    User user;
    user.IsInTutorial = false;
    session.players().user = user;
    auto* localization = session.world().GetService<engine::ui::Localization>();
    ASSERT_NE(localization, nullptr);
    ASSERT_TRUE(localization->SetLanguage("Chinese"));
    auto* shell = session.world().FindComponent<UIManager>();
    ASSERT_NE(shell, nullptr);
    shell->EnterUIAI();
    session.Run(0.1);
  }

  std::vector<std::uint8_t> DrawFrame() { return Draw(); }
  engine::Object* At(const std::string& path) { return session.world().FindPath(path); }
};

TEST_F(AIEditorDrawing, APlacedCardsDescriptionIsDrawnInChinese) {
  engine::Object* des = At("UI Root/UI_AI/Board/AISlot/IfCard_1_0/Des");
  ASSERT_NE(des, nullptr);
  const auto* label = des->GetComponent<engine::ui::UILabel>();
  ASSERT_NE(label, nullptr);
  bool wide = false;
  // In UTF-8 every byte of a non-ASCII character is 0x80 or above. The cast matters where char is
  // signed: byte 0xE4 would read as -28 and never pass the comparison.
  for (const char c : label->text()) wide |= static_cast<unsigned char>(c) >= 0x80;
  EXPECT_TRUE(wide) << label->text();
  // The check above covers only the string; this one looks at the pixels drawn inside the label's
  // rectangle, so glyphs that fail to draw are noticed.
  EXPECT_GT(Bright(DrawFrame(), screen.RectOf(*label)), 30);
}

TEST_F(AIEditorDrawing, TheCardPopupStandsRightOfTheCopyOfTheClickedPlace) {
  engine::ui::UIDriver ui(session.world(), [](const std::string& f) { ADD_FAILURE() << f; });
  ASSERT_TRUE(ui.Click("UI Root/UI_AI/Board/AISlot/If_1_1"));
  // A frame of zero length lets the click take effect without moving game time on, before the copy
  // is read.
  session.world().Frame(0.0);
  engine::Object* copy = session.world().FindComponent<AIBagManager>()->buttonCopy.get();
  ASSERT_NE(copy, nullptr);
  const auto* copySprite = copy->GetComponent<engine::ui::UISprite>();
  const auto* frame =
      At("UI Root/UI_AI/PanelAIBag/AIBagView/Frame")->GetComponent<engine::ui::UISprite>();
  // Both pointers are dereferenced just below, so a missing sprite has to end the test here.
  ASSERT_TRUE(copySprite && frame);
  const engine::window::PixelRect copyRect = screen.RectOf(*copySprite);
  const engine::window::PixelRect frameRect = screen.RectOf(*frame);
  // Touching edges pass: a copy ending at x 400 beside a frame starting at 400 is accepted, one
  // ending at 401 is not.
  EXPECT_LE(copyRect.max.x, frameRect.min.x);
  // Asks only that the popup's left edge is on the screen, not that its whole width fits.
  EXPECT_LT(frameRect.min.x, static_cast<float>(kWidth));
  // The popup's tiles show as glyphs.
  const std::vector<std::uint8_t> pixels = DrawFrame();
  // Taken from a frame drawn after the click, so the tile's name is measured with the popup open.
  const auto* tileName = At("UI Root/UI_AI/PanelAIBag/AIBagView/AIBag/Tile_0/Name")
                             ->GetComponent<engine::ui::UILabel>();
  EXPECT_GT(Bright(pixels, screen.RectOf(*tileName)), 30);
  // The copy lies exactly over the clicked place, inside the screen.
  EXPECT_EQ(
      copyRect.min,
      screen.RectOf(*At("UI Root/UI_AI/Board/AISlot/If_1_1")->GetComponent<engine::ui::UISprite>())
          .min);
  // The right side needs no check of its own: the copy ends at or before the popup's left edge,
  // which was found to be below kWidth.
  EXPECT_GE(copyRect.min.x, 0.0f);
}

}  // namespace
}  // namespace kestrom
