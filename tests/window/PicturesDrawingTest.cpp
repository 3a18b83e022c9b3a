// The pictures of data/ui in a hidden window over the real scene: style-table panels and buttons
// with their pressed and disabled colours, item icons drawn from their templates, digits and
// texts. Structural checks on pixels, no golden images; KESTROM_SCREENSHOT_DIR keeps the frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/Localization.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIInputRouter.h"
#include "engine/ui/UISprite.h"
#include "tests/window/DrawnUi.h"
#include "tests/window/ScreenShots.h"

namespace kestrom::testing {
namespace {

using engine::window::PixelRect;
namespace ui = engine::ui;
using engine::window::testing::Frame;

// Places pictures on a board of their own and judges them by comparing pixels, with no stored
// images. PicturesDrawing hides the existing screens and hangs its sprites and buttons under the
// board; Shown takes a frame, and Behind takes one without the board for reference. Spread is the
// measure for colours: the sum of the three channel differences, so (10, 20, 30) and (13, 20, 26)
// are 7 apart and black and white 765. TextSprites works in a smaller world with a style table it
// writes itself, and compares masks of bright pixels instead.
int Spread(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = glm::abs(a - b);
  return static_cast<int>(d.x + d.y + d.z);
}

class PicturesDrawing : public ScreenShots {
 protected:
  void SetUp() override {
    ScreenShots::SetUp();
    if (HasFatalFailure()) return;
    // The board is created after this loop; made earlier, it would be hidden along with the
    // screens.
    for (engine::Object* screen : UIRoot()->children()) screen->SetActive(false);
    board = &world().CreateObject("PicturesBoard", UIRoot());
  }

  engine::ui::UISprite& Sprite(const std::string& name, const std::string& atlas,
                               const std::string& spriteName, glm::vec2 at, glm::vec2 size,
                               glm::vec4 colour = glm::vec4(1.0f)) {
    engine::Object& o = world().CreateObject(name, board);
    o.SetLocalPosition({at, 0.0f});
    auto& sprite = *o.AddComponent<engine::ui::UISprite>();
    sprite.SetAtlas(atlas);
    sprite.SetSpriteName(spriteName);
    sprite.SetSize(size);
    sprite.SetColor(colour);
    return sprite;
  }
  engine::ui::UIButton& Button(const std::string& name, glm::vec2 at, glm::vec4 colour) {
    engine::ui::UISprite& sprite = Sprite(name, "", "", at, {220, 80}, colour);
    // The collider gets the sprite's own size, so the area that takes input is the area that is
    // drawn.
    sprite.object().AddComponent<engine::ui::UICollider>()->SetSize({220, 80, 0});
    return *sprite.object().AddComponent<engine::ui::UIButton>();
  }

  Frame Shown() { return {kWidth, kHeight, Draw()}; }
  // The frame with the board's widgets off: what lies behind them.
  Frame Behind() {
    // The board is switched on again before returning, so a caller can go straight on to Shown.
    // The world is not stepped in between.
    board->SetActive(false);
    Frame behind = Shown();
    board->SetActive(true);
    return behind;
  }
  void Keep(const std::string& name) {
    if (const char* folder = std::getenv("KESTROM_SCREENSHOT_DIR")) {
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(Screenshot(std::filesystem::path(folder) / (name + ".png")));
    }
  }
  PixelRect RectOf(const engine::ui::UISprite& sprite) const { return screen.RectOf(sprite); }

  engine::Object* board = nullptr;
};

TEST_F(PicturesDrawing, StylePanelsAreRoundedAndBorderedAndAButtonShowsPressedAndDisabled) {
  const glm::vec4 panelColour{0.16f, 0.18f, 0.22f, 1.0f};
  const engine::ui::UISprite& panel =
      Sprite("Panel", "", "frame_ai_rule", {-300, 60}, {520, 460}, panelColour);
  const glm::vec4 blue{0.25f, 0.45f, 0.85f, 1.0f};
  engine::ui::UIButton& normal = Button("Normal", {250, 200}, blue);
  engine::ui::UIButton& pressed = Button("Pressed", {250, 60}, blue);
  engine::ui::UIButton& disabled = Button("Disabled", {250, -80}, blue);
  disabled.SetState(engine::ui::ButtonState::Disabled);
  world().Frame(0.02);
  // The backdrop is taken before the press, because Behind switches the board off and on; this way
  // nothing disturbs the pressed button before it is drawn.
  const Frame behind = Behind();
  ASSERT_TRUE(engine::ui::UIInputRouter::Press(pressed.object(), true));
  const Frame frame = Shown();
  Keep("style_panels_and_buttons");

  const PixelRect rect = RectOf(panel);
  // The fill is the sprite's colour; the corner is cut round, so the scene shows there.
  EXPECT_LT(Spread(frame.At(rect.centre()), glm::vec3(panelColour) * 255.0f), 12);
  // One pixel in from the corner is still outside the rounded outline, so the backdrop must show
  // there almost unchanged.
  const glm::vec2 corner = rect.min + glm::vec2(1.0f);
  EXPECT_LT(Spread(frame.At(corner), behind.At(corner)), 12);
  // The border keeps its own colour, darker than this fill, at the middle of each edge.
  const glm::vec2 top{rect.centre().x, rect.min.y + 1.0f};
  const glm::vec2 left{rect.min.x + 1.0f, rect.centre().y};
  for (const glm::vec2 edge : {top, left}) {
    const glm::vec3 drawn = frame.At(edge);
    // The fill's channels add up to 0.56, which is about 143 on the 0 to 255 scale, and the border
    // must stay below that sum. The next check makes sure that something was drawn there at all
    // and the dark pixel is not just the backdrop.
    EXPECT_LT(drawn.x + drawn.y + drawn.z, (panelColour.x + panelColour.y + panelColour.z) * 255);
    EXPECT_GT(Spread(drawn, behind.At(edge)), 12);
  }

  const auto centreOf = [&](const engine::ui::UIButton& b) {
    return frame.At(RectOf(*b.object().GetComponent<engine::ui::UISprite>()).centre());
  };
  // The three buttons share one blue, so differences between their centres come from their states.
  const glm::vec3 up = centreOf(normal);
  const glm::vec3 down = centreOf(pressed);
  const glm::vec3 grey = centreOf(disabled);
  EXPECT_GT(Spread(up, down), 30);
  EXPECT_GT(Spread(up, grey), 30);
  EXPECT_GT(Spread(down, grey), 30);
  // The red value repeated three times is the grey nearest to hand, so the distance is 0 for a
  // true grey; (120, 124, 126) is 10 away and still passes.
  EXPECT_LT(Spread(glm::vec3(grey.x), grey), 12) << "a disabled button is grey";

  // Let go: it looks like the others again.
  ASSERT_TRUE(engine::ui::UIInputRouter::Press(pressed.object(), false));
  // A new frame is drawn for this, as the earlier one still holds the pressed look. The limit of 4
  // leaves room for little more than rounding.
  EXPECT_LT(
      Spread(Shown().At(RectOf(*pressed.object().GetComponent<engine::ui::UISprite>()).centre()),
             up),
      4);
}

TEST_F(PicturesDrawing, ItemIconsAreTheirTemplatesDrawnOnceAndNoTwoAlike) {
  struct Icon {
    const char* atlas;
    const char* name;
  };
  const Icon icons[] = {{"Arms", "ArmGun"},
                        {"Arms", "ArmRocket"},
                        {"Bodies", "Body_1"},
                        {"Backs", "BackCannon"},
                        {"Plans", "Plan_1"}};
  std::vector<const engine::ui::UISprite*> sprites;
  float x = -500.0f;
  for (const Icon& icon : icons) {
    // A grey row colour must not dim the icon: it shows its own colours.
    sprites.push_back(
        &Sprite(icon.name, icon.atlas, icon.name, {x, 0}, {180, 180}, {0.5f, 0.5f, 0.5f, 1.0f}));
    // Steps of 250 units with icons 180 wide leave 70 units between neighbours, so no icon's
    // rectangle holds part of another; the five stand from -500 to 500.
    x += 250.0f;
  }
  const Frame behind = Behind();
  // The counter is read after Behind, whose frame has the board off, so the five renders expected
  // next belong to the first frame that shows the icons. The second frame must add none.
  const int before = view->ui().iconRenders();
  const Frame frame = Shown();
  Keep("item_icons");
  EXPECT_EQ(view->ui().iconRenders(), before + static_cast<int>(std::size(icons)));
  Shown();
  EXPECT_EQ(view->ui().iconRenders(), before + static_cast<int>(std::size(icons)))
      << "an icon is drawn from its template once";

  std::vector<std::vector<glm::vec3>> pictures;
  for (const engine::ui::UISprite* sprite : sprites) {
    SCOPED_TRACE(sprite->spriteName());
    const PixelRect rect = RectOf(*sprite);
    std::vector<glm::vec3> picture;
    int covered = 0;
    for (int py = static_cast<int>(rect.min.y); py < static_cast<int>(rect.max.y); ++py) {
      for (int px = static_cast<int>(rect.min.x); px < static_cast<int>(rect.max.x); ++px) {
        const glm::vec2 p{static_cast<float>(px), static_cast<float>(py)};
        picture.push_back(frame.At(p));
        // A pixel counts as covered when it has moved away from the backdrop by more than 12. For
        // an icon of 180 by 180 pixels the area is 32400, so more than 3240 of them must be
        // covered.
        covered += Spread(frame.At(p), behind.At(p)) > 12;
      }
    }
    const int area = static_cast<int>(picture.size());
    EXPECT_GT(covered, area / 10) << "a blank icon";
    pictures.push_back(std::move(picture));
  }
  for (std::size_t a = 0; a < pictures.size(); ++a) {
    for (std::size_t b = a + 1; b < pictures.size(); ++b) {
      int differing = 0;
      // The shorter picture sets the end, since cutting the rectangles to whole pixels can leave
      // two icons a row or column apart in size.
      for (std::size_t i = 0; i < pictures[a].size() && i < pictures[b].size(); ++i)
        differing += Spread(pictures[a][i], pictures[b][i]) > 24;
      // Five icons make ten pairs, and in each more than a twentieth of the pixels must differ
      // clearly, which is 1620 of 32400.
      EXPECT_GT(differing, static_cast<int>(pictures[a].size()) / 20)
          << icons[a].name << " and " << icons[b].name << " look alike";
    }
  }
}

TEST_F(PicturesDrawing, CountSpritesShowTheirDigit) {
  const engine::ui::UISprite& one = Sprite("One", "", "icon_battle_count_1", {-200, 0}, {120, 120});
  const engine::ui::UISprite& two = Sprite("Two", "", "icon_battle_count_2", {200, 0}, {120, 120});
  const Frame frame = Shown();
  Keep("count_digits");
  const std::vector<bool> oneMask = frame.Mask(RectOf(one));
  const std::vector<bool> twoMask = frame.Mask(RectOf(two));
  int lit = 0;
  for (const bool on : oneMask) lit += on;
  EXPECT_GT(lit, 150) << "the digit's glyph";
  EXPECT_GT(engine::window::testing::Differences(oneMask, twoMask), 150) << "1 and 2 alike";
  // The glyph stays inside the sprite's rectangle.
  const PixelRect around{RectOf(one).min - glm::vec2(30.0f), RectOf(one).max + glm::vec2(30.0f)};
  // The grown rectangle contains the sprite's own, so equal counts mean that no bright pixel lies
  // in the 30 pixels around it.
  EXPECT_EQ(frame.Count(around, Frame::Bright), frame.Count(RectOf(one), Frame::Bright));
}

// A text sprite of a style table of its own, in a world with the two languages.
class TextSprites : public engine::window::testing::DrawnUi {
 protected:
  void SetUp() override {
    DrawnUi::SetUp();
    if (HasFatalFailure()) return;
    // The temporary stream is closed at the end of this statement, so the table is complete on
    // disk before the view below is created.
    std::ofstream(folder / "styles.json") << R"({ "texts": { "label_win": "UI_Win" } })";
    std::string why;
    // The base SetUp made its view before the style table existed, so a second one is created from
    // the same folder and takes its place.
    view = engine::window::WorldView::Create(folder, &why);
    ASSERT_NE(view, nullptr) << why;
    auto& localization = world.AddService<engine::ui::Localization>(world);
    ASSERT_TRUE(localization.LoadText(
        R"({ "languages": ["Chinese", "English"],
             "texts": { "UI_Win": { "Chinese": "胜利", "English": "Won" } } })",
        "test"));
  }
};

TEST_F(TextSprites, ATextSpriteShowsItsLocalizedTextAndFollowsTheLanguage) {
  ui::UISprite& sprite = MakeSprite("Win", {0, 0}, {400, 100});
  // The name leads through two tables: styles.json maps label_win to the key UI_Win, and the
  // localization maps that key to Won in English.
  sprite.SetSpriteName("label_win");
  auto& localization = *world.GetService<engine::ui::Localization>();
  // One rectangle serves both masks, because Differences compares them flag by flag. At two units
  // per pixel the 400 by 100 sprite covers 200 by 50 pixels, or 10000 flags.
  const PixelRect rect = screen.RectOf(sprite);
  ASSERT_TRUE(localization.SetLanguage("English"));
  const std::vector<bool> english = Draw().Mask(rect);
  // No world step follows the switch, so the sprite has to pick up the new language when it is
  // drawn.
  ASSERT_TRUE(localization.SetLanguage("Chinese"));
  const std::vector<bool> chinese = Draw().Mask(rect);
  int lit = 0;
  for (const bool on : english) lit += on;
  EXPECT_GT(lit, 80) << "the text's glyphs";
  EXPECT_GT(engine::window::testing::Differences(english, chinese), 80)
      << "the text follows the language";
}

}  // namespace
}  // namespace kestrom::testing
