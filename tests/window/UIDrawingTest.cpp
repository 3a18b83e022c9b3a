// The UI drawn over the scene: labels through the CJK font, sprites as pictures or rectangles,
// fill, depth, and the label cache. Structural checks on pixels, no golden images.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "tests/window/DrawnUi.h"

namespace engine::window::testing {
namespace {

using UIDrawing = DrawnUi;

bool Near(glm::vec3 drawn, glm::vec3 expected, float tolerance = 12.0f) {
  return std::fabs(drawn.x - expected.x) <= tolerance &&
         std::fabs(drawn.y - expected.y) <= tolerance &&
         std::fabs(drawn.z - expected.z) <= tolerance;
}

PixelRect Grown(PixelRect r, float by) {
  return {r.min - glm::vec2(by), r.max + glm::vec2(by)};
}

// Glyph pixels of a rectangle's surroundings: a band around it, outside it.
int BrightAround(const Frame& frame, const PixelRect& rect) {
  const PixelRect outer = Grown(rect, 12.0f);
  return frame.Count(outer, Frame::Bright) - frame.Count(rect, Frame::Bright);
}

TEST_F(UIDrawing, ChineseAndEnglishLabelsPutGlyphsInsideTheirRectangles) {
  const ui::UILabel& english = MakeLabel("English", {-300, 200}, "Kestrom");
  const ui::UILabel& chinese = MakeLabel("Chinese", {300, 200}, "机器人对战");
  const Frame frame = Draw();
  for (const ui::UILabel* label : {&english, &chinese}) {
    SCOPED_TRACE(label->text());
    const PixelRect rect = screen.RectOf(*label);
    EXPECT_GT(frame.Count(rect, Frame::Bright), 80);
    EXPECT_EQ(BrightAround(frame, rect), 0);
  }
}

// A font without the characters draws the same missing-glyph box for each; real glyphs differ
// from those boxes and from each other.
TEST_F(UIDrawing, ChineseTextIsNotDrawnAsMissingGlyphBoxes) {
  ui::UILabel& label = MakeLabel("Text", {0, 0}, "");
  const PixelRect rect = screen.RectOf(label);
  const auto maskOf = [&](const char* text) {
    label.SetText(text);
    return Draw().Mask(rect);
  };
  const auto hello = maskOf("你好");
  const auto world = maskOf("世界");
  const auto missing = maskOf("\xEE\x80\x80\xEE\x80\x81");  // U+E000 U+E001: no glyph in any font
  int lit = 0;
  for (const bool on : hello) lit += on;
  ASSERT_GT(lit, 40);
  EXPECT_GT(Differences(hello, missing), lit / 3);
  EXPECT_GT(Differences(hello, world), lit / 3);
}

TEST_F(UIDrawing, MarkupColoursTextAndIsShownAsTypedWhereItIsOff) {
  ui::UILabel& ours = MakeLabel("Ours", {0, 200}, "[ff0000]红色[-]");
  ui::UILabel& theirs = MakeLabel("Theirs", {0, -200}, "[ff0000]红色[-]");
  theirs.SetMarkup(false);
  const Frame frame = Draw();
  const auto red = [](glm::vec3 c) { return c.x > 150 && c.y < 90 && c.z < 90; };
  EXPECT_GT(frame.Count(screen.RectOf(ours), red), 40);
  EXPECT_EQ(frame.Count(screen.RectOf(theirs), red), 0);
  // The tags show as characters: more glyph pixels than the two characters alone.
  EXPECT_GT(frame.Count(screen.RectOf(theirs), Frame::Bright),
            frame.Count(screen.RectOf(ours), [](glm::vec3 c) { return c.x > 150; }));
}

TEST_F(UIDrawing, ALabelIsRedrawnFromTextOnlyWhenItsTextChanges) {
  ui::UILabel& label = MakeLabel("Clock", {0, 0}, "60");
  Draw();
  const auto first = view->ui().textRenders();
  Draw();
  Draw();
  EXPECT_EQ(view->ui().textRenders(), first);
  label.SetText("59");
  Draw();
  EXPECT_EQ(view->ui().textRenders(), first + 1);
}

TEST_F(UIDrawing, TheTypewriterShowsOnlyItsVisiblePrefix) {
  ui::UILabel& label = MakeLabel("Hint", {0, 0}, "ABCDEFGH");
  const PixelRect rect = screen.RectOf(label);
  const int whole = Draw().Count(rect, Frame::Bright);
  label.SetVisibleLimit(2);
  const int prefix = Draw().Count(rect, Frame::Bright);
  EXPECT_GT(prefix, 0);
  EXPECT_LT(prefix, whole / 2);
}

TEST_F(UIDrawing, ASpriteShowsItsPictureOrElseARectangleOfItsColour) {
  ui::UISprite& picture = MakeSprite("Picture", {-300, 0}, {200, 200});
  picture.SetAtlas("TestAtlas");
  picture.SetSpriteName("Green");
  ui::UISprite& missing = MakeSprite("Missing", {300, 0}, {200, 200});
  missing.SetAtlas("TestAtlas");
  missing.SetSpriteName("NoSuchPicture");
  missing.SetColor({0.9f, 0.5f, 0.1f, 1.0f});
  // A name from the data that reaches out of the sprite folder is not looked up there.
  ui::UISprite& outside = MakeSprite("Outside", {0, -300}, {100, 100});
  outside.SetAtlas("..");
  outside.SetSpriteName("TestAtlas");
  outside.SetColor({0.0f, 0.0f, 1.0f, 1.0f});

  LogCapture log;
  const Frame frame = Draw();
  EXPECT_TRUE(Near(frame.At(screen.RectOf(picture).centre()),
                   {kPictureColour[0], kPictureColour[1], kPictureColour[2]}));
  EXPECT_TRUE(Near(frame.At(screen.RectOf(missing).centre()), {230, 128, 26}));
  EXPECT_TRUE(Near(frame.At(screen.RectOf(outside).centre()), {0, 0, 255}));
  // A second sprite of the same missing name and more frames: still one warning.
  ui::UISprite& again = MakeSprite("Again", {-300, 300}, {50, 50});
  again.SetAtlas("TestAtlas");
  again.SetSpriteName("NoSuchPicture");
  Draw();
  Draw();
  EXPECT_EQ(log.Count("NoSuchPicture", LogLevel::Warning), 1);
  EXPECT_EQ(log.Count("not a bare name", LogLevel::Warning), 1);
}

TEST_F(UIDrawing, FillDepthAndAlphaDecideWhatShows) {
  ui::UISprite& bar = MakeSprite("Bar", {0, 200}, {400, 40});
  bar.SetColor({1, 0, 0, 1});
  bar.SetFillAmount(0.25f);
  // Made first but deeper: drawn over the later one.
  ui::UISprite& front = MakeSprite("Front", {0, -100}, {200, 200});
  front.SetColor({0, 0, 1, 1});
  front.SetDepth(5);
  ui::UISprite& back = MakeSprite("Back", {0, -100}, {200, 200});
  back.SetColor({0, 1, 0, 1});
  ui::UISprite& clear = MakeSprite("Clear", {-400, -100}, {100, 100});
  clear.SetColor({1, 1, 1, 1});
  clear.SetAlpha(0.0f);

  const Frame frame = Draw();
  const PixelRect rect = screen.RectOf(bar);
  const float y = rect.centre().y;
  const auto at = [&](float share) { return frame.At({rect.min.x + rect.size().x * share, y}); };
  EXPECT_TRUE(Near(at(0.1f), {255, 0, 0}));
  EXPECT_FALSE(Near(at(0.6f), {255, 0, 0}));
  EXPECT_TRUE(Near(frame.At(screen.RectOf(front).centre()), {0, 0, 255}));
  EXPECT_FALSE(Near(frame.At(screen.RectOf(clear).centre()), {255, 255, 255}, 60.0f));
}

// A list's rows show only inside its view: the row that straddles the view's edge is cut at it
// (label and sprite alike), and nothing of the rows below is drawn.
TEST_F(UIDrawing, AScrollViewDrawsNothingOutsideItsView) {
  Object& list = Make("List", {0, 0});
  list.AddComponent<ui::UIScrollView>()->SetView({400, 300});
  for (int i = 0; i < 6; ++i) {
    Object& row = Make("Row" + std::to_string(i), {0, 100.0f - 100.0f * i}, &list);
    auto& sprite = *row.AddComponent<ui::UISprite>();
    sprite.SetSize({400, 100});
    sprite.SetColor({0.9f, 0.9f, 0.9f, 1.0f});
  }
  // Straddling the top edge at y 150: a label as tall as two rows.
  auto& tall = *Make("Tall", {0, 150}, &list).AddComponent<ui::UILabel>();
  tall.SetText("HH");
  tall.SetFontSize(200);
  tall.SetSize({400, 200});
  tall.SetColor({1, 1, 1, 1});

  const Frame frame = Draw();
  // The view is 200 by 150 pixels around the window's centre.
  const PixelRect inside{{220, 165}, {420, 315}};
  const PixelRect above{{220, 0}, {420, 165}};
  const PixelRect below{{220, 315}, {420, 480}};
  EXPECT_EQ(frame.Count(inside, Frame::Bright), 200 * 150);
  EXPECT_EQ(frame.Count(above, Frame::Bright), 0);
  EXPECT_EQ(frame.Count(below, Frame::Bright), 0);
}

}  // namespace
}  // namespace engine::window::testing
